/*
 * Registers the icon shared by reward assets; subclasses implement the giving.
 */
#include "game/economy/Reward.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Sprite.h"

namespace heft {

void Reward::Reflect(TypeBuilder<Reward>& t) { t.Base<Asset>().Field("icon", &Reward::icon); }

}  // namespace heft
