#pragma once
// A reward of coins. Giving it only announces Reward_Msg: the coins themselves are added
// by whoever shows the reward (a coin shower, a plus flying to the counter).
#include "game/economy/Reward.h"

namespace heft {

class CoinReward : public Reward {
public:
    static void Reflect(TypeBuilder<CoinReward>& t);

    GameObject* Give3DReward(Vector3 position, RewardAnimation effectType, const OnDone& onDone) override;
    bool GiveReward(Vector3 position, bool doAnimation, const OnDone& onDone) override;
    std::string GetValue() override;
    bool StillAvailable() override { return true; }
    void Displayed(const std::string& from) override;
    void Rewarded(const std::string& from) override;
    void Declined(const std::string& from) override;
    virtual int GetAmount() = 0;
    int Amount() { return GetAmount(); }
};

}  // namespace heft
