#pragma once
// A coin amount drawn once from [MinAmount, MaxAmount) on first use; the draw holds for
// the rest of the app run (the asset lives that long, and ResetReward keeps it).
#include "game/economy/CoinReward.h"

namespace heft {

class RandomCoinReward final : public CoinReward {
public:
    static void Reflect(TypeBuilder<RandomCoinReward>& t);
    int MinAmount = 0;
    int MaxAmount = 0;
    int GetAmount() override;

private:
    int amount = -1;
};

}  // namespace heft
