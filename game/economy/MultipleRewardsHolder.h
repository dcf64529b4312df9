#pragma once
// Several rewards at once, through its list: one from each holder in turn, the last
// holder's repeated to fill RewardsCount. GetNextReward on it gives nothing.
#include "game/economy/RewardsHolder.h"

namespace heft {

class MultipleRewardsHolder final : public RewardsHolder {
public:
    static void Reflect(TypeBuilder<MultipleRewardsHolder>& t);
    std::vector<AssetRef<RewardsHolder>> holders;
    std::vector<Reward*> rewards;
    int RewardsCount = 0;

    Reward* OnGetNextReward() override { return nullptr; }
    bool RewardStillExists() override { return true; }
    std::vector<Reward*> GetRewardsList() override;
    int GetCurrentIndex() override { return -1; }
    void Clear() override;
    void Advance() override;
    void ResetHolders() override;
};

}  // namespace heft
