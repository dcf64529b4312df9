/*
 * Hands out rewards in order from a position kept in the settings store. Asking for the next
 * reward can move that position: an unavailable reward is stepped over through Advance, and
 * BackupReward is the answer when the one landed on is unavailable too.
 */
#include "game/economy/OrderedRewardsHolder.h"

#include "engine/core/Debug.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GamePrefs.h"

namespace heft {

void OrderedRewardsHolder::Reflect(TypeBuilder<OrderedRewardsHolder>& t) {
    t.Base<RewardsHolder>().Field("Rewards", &OrderedRewardsHolder::Rewards).Field("Loop", &OrderedRewardsHolder::Loop);
}

int OrderedRewardsHolder::Index() const { return GamePrefs::GetInt(Key(), 0); }
void OrderedRewardsHolder::SetIndex(int i) const { GamePrefs::SetInt(Key(), i); }

Reward* OrderedRewardsHolder::OnGetNextReward() {
    const int i = Index();
    // Outside the list the position is left alone here; Advance brings it back into range.
    if (i < 0 || i >= Count()) return nullptr;
    Reward* r = Rewards[static_cast<size_t>(i)].Get();
    if (r && r->StillAvailable()) return r;
    Advance();
    // Recurses only onto an available reward, so at most one unavailable one is skipped.
    return RewardStillExists() ? OnGetNextReward() : BackupReward.Get();
}

bool OrderedRewardsHolder::RewardStillExists() {
    if (Rewards.empty()) {
        Debug::LogError("OrderedRewardsHolder '" + name() + "': no rewards configured");
        return false;
    }
    const int i = Index();
    if (i < 0 || i >= Count()) return false;  // a stored position from a longer list
    Reward* r = Rewards[static_cast<size_t>(i)].Get();
    return r && r->StillAvailable();
}

std::vector<Reward*> OrderedRewardsHolder::GetRewardsList() {
    std::vector<Reward*> list;
    for (auto& r : Rewards) list.push_back(r.Get());
    return list;
}

void OrderedRewardsHolder::Advance() {
    int i = Index() + 1;
    // With three rewards, position 2 goes to 0 when looping and otherwise stays at 2; a stored 5
    // ends the same way.
    if (i >= Count()) i = Loop ? 0 : Count() - 1;
    // An empty list without Loop gives -1 here, which is stored as 0.
    SetIndex(i < 0 ? 0 : i);
}

void OrderedRewardsHolder::ResetHolders() {
    for (auto& r : Rewards)
        if (r) r->ResetReward();
}

}  // namespace heft
