/*
 * Searches the list afresh on each request and keeps no position between calls.
 */
#include "game/economy/FirstAvailableRewardHolder.h"

#include "engine/reflect/TypeBuilder.h"

namespace heft {

void FirstAvailableRewardHolder::Reflect(TypeBuilder<FirstAvailableRewardHolder>& t) {
    t.Base<RewardsHolder>().Field("Rewards", &FirstAvailableRewardHolder::Rewards);
}

Reward* FirstAvailableRewardHolder::OnGetNextReward() {
    for (auto& r : Rewards)
        if (r && r->StillAvailable()) return r.Get();
    // Reached when the list is empty or nothing in it is available; RewardStillExists relies on
    // this null.
    return nullptr;
}

std::vector<Reward*> FirstAvailableRewardHolder::GetRewardsList() {
    std::vector<Reward*> list;
    // Unset entries are not left out as they are above, so positions match Rewards.
    for (auto& r : Rewards) list.push_back(r.Get());
    return list;
}

}  // namespace heft
