#pragma once
// An amount that is only shown: giving it announces and gives nothing.
#include "game/economy/CoinReward.h"

namespace heft {

class FakeCoinReward final : public CoinReward {
public:
    static void Reflect(TypeBuilder<FakeCoinReward>& t);
    int FakeAmount = 0;
    int GetAmount() override { return FakeAmount; }
    bool GiveReward(Vector3 position, bool doAnimation, const OnDone& onDone) override;
};

}  // namespace heft
