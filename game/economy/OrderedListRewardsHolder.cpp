/*
 * Walks through lists of rewards one after another, keeping the position as two numbers in the
 * settings store instead of in members. Main and Normal read the store on each call, so the object
 * itself holds no progress. Asking for a reward does not move the position; Advance and Clear do,
 * and both write through Store.
 */
#include "game/economy/OrderedListRewardsHolder.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/core/GamePrefs.h"

namespace heft {

void OrderedListRewardsHolder::Reflect(TypeBuilder<OrderedListRewardsHolder>& t) {
    t.Base<RewardsHolder>().Field("Rewards", &OrderedListRewardsHolder::Rewards);
}

int OrderedListRewardsHolder::Main() const { return GamePrefs::GetInt(name() + "MainIndex", 0); }
int OrderedListRewardsHolder::Normal() const { return GamePrefs::GetInt(name() + "NormalIndex", 0); }
void OrderedListRewardsHolder::Store(int main, int normal) const {
    GamePrefs::SetInt(name() + "MainIndex", main);
    GamePrefs::SetInt(name() + "NormalIndex", normal);
}

bool OrderedListRewardsHolder::RewardStillExists() {
    const int m = Main(), n = Normal();
    // Main is tested before it indexes Rewards, because a stored pair can lie beyond the lists.
    return m >= 0 && n >= 0 && m < static_cast<int>(Rewards.size()) && n < Rewards[static_cast<size_t>(m)].Count();
}

Reward* OrderedListRewardsHolder::OnGetNextReward() {
    if (!RewardStillExists()) return nullptr;
    return Rewards[static_cast<size_t>(Main())][Normal()];  // available or not
}

std::vector<Reward*> OrderedListRewardsHolder::GetRewardsList() {
    std::vector<Reward*> list;
    const int m = Main();
    if (m < 0 || m >= static_cast<int>(Rewards.size())) return list;
    for (auto& r : Rewards[static_cast<size_t>(m)].rewards) list.push_back(r.Get());
    return list;
}

void OrderedListRewardsHolder::Clear() { Store(0, 0); }

void OrderedListRewardsHolder::Advance() {
    int m = Main(), n = Normal() + 1;
    const int count = m >= 0 && m < static_cast<int>(Rewards.size()) ? Rewards[static_cast<size_t>(m)].Count() : 0;
    // With lists of 2 and 3 rewards, (0, 1) moves to (1, 0), and (1, 2) moves to (2, 0), which is
    // past the end.
    if (n >= count) {
        n = 0;
        ++m;
    }
    Store(m, n);
}

void OrderedListRewardsHolder::ResetHolders() {
    for (auto& list : Rewards)
        for (auto& r : list.rewards)
            if (r) r->ResetReward();
}

}  // namespace heft
