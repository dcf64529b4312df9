#pragma once
// Rewards in order; the position is stored under the asset name + "CurrentIndex". At the
// end it loops back to the first, or stays on the last.
#include "game/economy/RewardsHolder.h"

namespace heft {

class OrderedRewardsHolder final : public RewardsHolder {
public:
    static void Reflect(TypeBuilder<OrderedRewardsHolder>& t);
    std::vector<AssetRef<Reward>> Rewards;
    bool Loop = false;

    Reward* OnGetNextReward() override;
    bool RewardStillExists() override;
    std::vector<Reward*> GetRewardsList() override;
    int GetCurrentIndex() override { return Index(); }
    void Clear() override { SetIndex(0); }
    void Advance() override;
    void ResetHolders() override;

private:
    std::string Key() const { return name() + "CurrentIndex"; }
    int Index() const;
    void SetIndex(int i) const;
    int Count() const { return static_cast<int>(Rewards.size()); }
};

}  // namespace heft
