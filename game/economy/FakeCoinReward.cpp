/*
 * Reports FakeAmount like a real coin reward, but its giving queues no Reward_Msg.
 */
#include "game/economy/FakeCoinReward.h"

#include "engine/reflect/TypeBuilder.h"

namespace heft {

void FakeCoinReward::Reflect(TypeBuilder<FakeCoinReward>& t) {
    t.Base<CoinReward>().Field("FakeAmount", &FakeCoinReward::FakeAmount);
}

bool FakeCoinReward::GiveReward(Vector3, bool, const OnDone& onDone) {
    // The callback gets 0 and no closing 1, yet the result is true.
    if (onDone) onDone(0.0f);
    return true;
}

}  // namespace heft
