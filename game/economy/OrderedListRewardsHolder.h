#pragma once
// Lists of rewards, walked list by list; both positions are stored under the asset name
// ("MainIndex", "NormalIndex"). Past the last list it gives its backup.
#include "game/economy/RewardList.h"
#include "game/economy/RewardsHolder.h"

namespace heft {

class OrderedListRewardsHolder final : public RewardsHolder {
public:
    static void Reflect(TypeBuilder<OrderedListRewardsHolder>& t);
    std::vector<RewardList> Rewards;

    Reward* OnGetNextReward() override;
    bool RewardStillExists() override;
    std::vector<Reward*> GetRewardsList() override;
    int GetCurrentIndex() override { return Normal(); }
    void Clear() override;
    void Advance() override;
    void ResetHolders() override;

private:
    int Main() const;
    int Normal() const;
    void Store(int main, int normal) const;
};

}  // namespace heft
