/*
 * Registers the list's entries with reflection under the name "rewards".
 */
#include "game/economy/RewardList.h"

#include "engine/reflect/TypeBuilder.h"

namespace heft {

void RewardList::Reflect(TypeBuilder<RewardList>& t) { t.Field("rewards", &RewardList::rewards); }

}  // namespace heft
