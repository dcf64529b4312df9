#pragma once
// A set number of coins.
#include "game/economy/CoinReward.h"

namespace heft {

class FixedCoinReward final : public CoinReward {
public:
    static void Reflect(TypeBuilder<FixedCoinReward>& t);
    int amount = 0;
    int GetAmount() override { return amount; }
};

}  // namespace heft
