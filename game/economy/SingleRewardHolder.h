/*
 * Offers the same reward every time, so there is no position to move or clear.
 */
#pragma once
// One fixed reward.
#include "game/economy/RewardsHolder.h"

namespace heft {

class SingleRewardHolder final : public RewardsHolder {
public:
    static void Reflect(TypeBuilder<SingleRewardHolder>& t);
    AssetRef<Reward> reward;

    Reward* OnGetNextReward() override { return reward.Get(); }
    // An unset reward counts as gone.
    bool RewardStillExists() override { return reward && reward->StillAvailable(); }
    // The list has one entry even when no reward is set; that entry is then null.
    std::vector<Reward*> GetRewardsList() override { return {reward.Get()}; }
    int GetCurrentIndex() override { return 0; }
    void Clear() override {}
    void Advance() override {}
    void ResetHolders() override {
        if (reward) reward->ResetReward();
    }
};

}  // namespace heft
