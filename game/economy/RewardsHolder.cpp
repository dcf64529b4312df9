/*
 * Chooses between a holder's own next reward and its backup.
 */
#include "game/economy/RewardsHolder.h"

#include "engine/reflect/TypeBuilder.h"

namespace heft {

void RewardsHolder::Reflect(TypeBuilder<RewardsHolder>& t) {
    t.Base<Asset>().Field("BackupReward", &RewardsHolder::BackupReward);
}

// OnGetNextReward is called from here only after RewardStillExists has said yes.
Reward* RewardsHolder::GetNextReward() { return RewardStillExists() ? OnGetNextReward() : BackupReward.Get(); }

}  // namespace heft
