/*
 * Counts down two cooldowns and decides whether an interstitial may be shown. Awake waits for
 * CustomStart, which swaps the designer's values for remote ones once; from then on Update lowers
 * whichever cooldown is running, and CanShowInterstitial reads the result.
 */
#include "game/ads/AdsTimer.h"

#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/analytics/PavoRemoteValues.h"
#include "game/core/Msg.h"

namespace heft {

void AdsTimer::Reflect(TypeBuilder<AdsTimer>& t) {
    t.Base<Behaviour>()
        .Field("InterstitialTimer", &AdsTimer::InterstitialTimer)
        .Field("rvInterstitialTimer", &AdsTimer::rvInterstitialTimer)
        .Field("interstitialStartLevel", &AdsTimer::interstitialStartLevel);
}

void AdsTimer::Awake() { Msg::CustomStart.Add(this, &AdsTimer::ReadRemoteValues); }

void AdsTimer::ReadRemoteValues() {
    // Unsubscribes first, so a later bus start does not read the values again. A cooldown already
    // running keeps its old length, because the length is copied when the ad ends.
    Msg::CustomStart.Remove(this, &AdsTimer::ReadRemoteValues);
    InterstitialTimer = PavoRemoteValues::Get("Ads_InterstitialTimer", InterstitialTimer);
    rvInterstitialTimer = PavoRemoteValues::Get("Ads_RvTimer", rvInterstitialTimer);
    interstitialStartLevel = PavoRemoteValues::Get("Ads_InterstitialStartLevel", interstitialStartLevel);
}

bool AdsTimer::CanShowInterstitial(int currentLevel) const {
    // With a start level of 2, level 2 is refused and level 3 is allowed.
    return PavoRemoteValues::Get("Interstitial_Enabled", true) && interstitialStartLevel < currentLevel &&
           currentInterstitialTimer <= 0 && currentRvInterstitialTimer <= 0;
}

void AdsTimer::Update() {
    const float dt = Time::deltaTime();
    // The last step may overshoot: 0.01 left minus a 0.016 frame gives -0.006, hence the <= 0 test
    // above.
    if (currentInterstitialTimer > 0) currentInterstitialTimer -= dt;
    if (currentRvInterstitialTimer > 0) currentRvInterstitialTimer -= dt;
}

}  // namespace heft
