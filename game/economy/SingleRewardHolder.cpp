/*
 * Registers the single reward field, so that it can be set from data.
 */
#include "game/economy/SingleRewardHolder.h"

#include "engine/reflect/TypeBuilder.h"

namespace heft {

void SingleRewardHolder::Reflect(TypeBuilder<SingleRewardHolder>& t) {
    t.Base<RewardsHolder>().Field("reward", &SingleRewardHolder::reward);
}

}  // namespace heft
