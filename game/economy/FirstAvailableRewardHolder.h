#pragma once
// The first reward in list order that is still available.
#include "game/economy/RewardsHolder.h"

namespace heft {

class FirstAvailableRewardHolder final : public RewardsHolder {
public:
    static void Reflect(TypeBuilder<FirstAvailableRewardHolder>& t);
    std::vector<AssetRef<Reward>> Rewards;

    Reward* OnGetNextReward() override;
    bool RewardStillExists() override { return OnGetNextReward() != nullptr; }
    std::vector<Reward*> GetRewardsList() override;
    int GetCurrentIndex() override { return 0; }
    void Clear() override {}
    void Advance() override {}
    void ResetHolders() override {}
};

}  // namespace heft
