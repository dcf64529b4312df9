/*
 * Turns a coin amount, which the subclass supplies through GetAmount, into queued messages for
 * giving, displaying, rewarding and declining.
 */
#include "game/economy/CoinReward.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/core/Msg.h"
#include "game/economy/RewardMessages.h"

namespace heft {

void CoinReward::Reflect(TypeBuilder<CoinReward>& t) { t.Base<Reward>(); }

GameObject* CoinReward::Give3DReward(Vector3 position, RewardAnimation, const OnDone& onDone) {
    // GiveReward is virtual, so a subclass that overrides it, as FakeCoinReward does, changes this
    // path too. No object is made, hence the null result.
    GiveReward(position, false, onDone);
    return nullptr;
}

bool CoinReward::GiveReward(Vector3, bool doAnimation, const OnDone& onDone) {
    // A callback must accept two calls: without animation it gets 0, then 1 once the message is
    // queued.
    if (onDone) onDone(doAnimation ? 1.0f : 0.0f);
    Msg::Queue<Reward_Msg>("Coin", GetAmount());
    if (onDone) onDone(1.0f);
    return true;
}

std::string CoinReward::GetValue() { return std::to_string(GetAmount()); }

void CoinReward::Displayed(const std::string& from) { Msg::Queue<Reward_Coin_Displayed>(GetAmount(), from); }
void CoinReward::Rewarded(const std::string& from) { Msg::Queue<Reward_Coin_Rewarded>(GetAmount(), from); }
void CoinReward::Declined(const std::string& from) { Msg::Queue<Reward_Coin_Declined>(GetAmount(), from); }

}  // namespace heft
