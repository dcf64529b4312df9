#pragma once
// Interstitial pacing on the ad manager's object: two cooldowns (after an interstitial,
// after a rewarded video) and the first level that may show interstitials. The designer
// values are replaced by remote values when the first bus starts. Cooldowns run on
// scaled time and are not stored: every app run starts with both at 0.
#include "engine/core/Behaviour.h"

namespace heft {

template <class T>
class TypeBuilder;

class AdsTimer final : public Behaviour {
public:
    static void Reflect(TypeBuilder<AdsTimer>& t);

    float InterstitialTimer = 30.0f;
    float rvInterstitialTimer = 30.0f;
    int interstitialStartLevel = 2;

    // "Interstitial_Enabled", the start level (strictly below the current level) and both
    // cooldowns over.
    bool CanShowInterstitial(int currentLevel) const;
    void InterstitialDone() { currentInterstitialTimer = InterstitialTimer; }
    void RewardedDone() { currentRvInterstitialTimer = rvInterstitialTimer; }
    float interstitialCooldown() const { return currentInterstitialTimer; }
    float rewardedCooldown() const { return currentRvInterstitialTimer; }

    void Awake() override;
    void Update() override;

private:
    void ReadRemoteValues();

    float currentInterstitialTimer = 0;
    float currentRvInterstitialTimer = 0;
};

}  // namespace heft
