#include "game/economy/MultipleRewardsHolder.h"

#include "engine/reflect/TypeBuilder.h"

namespace heft {

void MultipleRewardsHolder::Reflect(TypeBuilder<MultipleRewardsHolder>& t) {
    t.Base<RewardsHolder>()
        .Field("holders", &MultipleRewardsHolder::holders)
        .Field("RewardsCount", &MultipleRewardsHolder::RewardsCount);
}

std::vector<Reward*> MultipleRewardsHolder::GetRewardsList() {
    rewards.clear();
    const int last = static_cast<int>(holders.size()) - 1;
    int k = 0;
    while (last >= 0 && static_cast<int>(rewards.size()) < RewardsCount) {
        RewardsHolder* h = holders[static_cast<size_t>(k)].Get();
        Reward* got = nullptr;
        // A holder holding itself would ask itself forever; it counts as empty.
        if (h && h != this && h->RewardStillExists()) got = h->GetNextReward();
        if (got) rewards.push_back(got);
        // On the last holder with nothing to give the list can never fill: it ends short.
        if (k == last && !got) break;
        k = k < last ? k + 1 : last;
    }
    return rewards;
}

void MultipleRewardsHolder::Clear() {
    for (auto& h : holders)
        if (h && h.Get() != this) h->Clear();
}

void MultipleRewardsHolder::Advance() {
    for (auto& h : holders)
        if (h && h.Get() != this) h->Advance();
}

void MultipleRewardsHolder::ResetHolders() {
    for (auto& h : holders)
        if (h && h.Get() != this) h->ResetHolders();
}

}  // namespace heft
