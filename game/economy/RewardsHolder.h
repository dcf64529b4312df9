#pragma once
// A source that decides which reward comes next. Asking does not advance: the caller
// calls Advance() after giving the reward. Holders that keep a position store it under
// their asset name, so two holder assets must not share a name.
#include <vector>

#include "engine/data/AssetRef.h"
#include "game/economy/Reward.h"

namespace heft {

class RewardsHolder : public Asset {
public:
    static void Reflect(TypeBuilder<RewardsHolder>& t);

    AssetRef<Reward> BackupReward;  // given once the holder has nothing left

    // The next reward, or BackupReward when none is left (which may be nothing).
    Reward* GetNextReward();

    virtual Reward* OnGetNextReward() = 0;
    virtual bool RewardStillExists() = 0;
    virtual std::vector<Reward*> GetRewardsList() = 0;
    virtual int GetCurrentIndex() = 0;
    virtual void Clear() = 0;
    virtual void Advance() = 0;
    virtual void ResetHolders() = 0;
};

}  // namespace heft
