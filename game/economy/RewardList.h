#pragma once
// One list of rewards inside an OrderedListRewardsHolder.
#include <vector>

#include "engine/data/AssetRef.h"
#include "game/economy/Reward.h"

namespace heft {

struct RewardList {
    static void Reflect(TypeBuilder<RewardList>& t);
    std::vector<AssetRef<Reward>> rewards;
    int Count() const { return static_cast<int>(rewards.size()); }
    Reward* operator[](int i) const { return rewards[static_cast<size_t>(i)].Get(); }
};

}  // namespace heft
