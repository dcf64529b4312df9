#include "game/player/Player_ModelInitializer.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace heft {

void Player_ModelInitializer::Reflect(TypeBuilder<Player_ModelInitializer>& t) {
    t.Base<Behaviour>().Field("Magnet", &Player_ModelInitializer::Magnet);
}

void Player_ModelInitializer::Start() {}

}  // namespace heft
