#pragma once
// An ad manager that pretends every ad is shown at once (development, tests, no SDK).
#include "game/ads/AdsManager.h"

namespace heft {

class DummyAds final : public AdsManager {
public:
    void Initialize() override {}
    void InitializeBanner() override {}
    void InitializeInterstitial() override {}
    void InitializeRewarded() override {}
    void OnShowInterstitialAd(DoneCallback onDone) override {
        if (onDone) onDone(true);
    }
    void OnShowRewardedAd(DoneCallback onDone) override {
        if (onDone) onDone(true);
    }
    bool CanShowRewardedAd() override { return true; }
    bool CanShowInterstitialAd() override { return true; }
};

}  // namespace heft
