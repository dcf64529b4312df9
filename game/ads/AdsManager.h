#pragma once
// The one ad service of the app run. This is the part the game flow uses: availability
// questions and showing with a completion callback. Adapters (DummyAds, the mediation
// adapter) implement the virtual operations.
//
// Contract: ShowInterstitialAd/ShowRewardedAd call onDone exactly once, on the main thread.
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"

namespace heft {

class AdsManager : public Behaviour {
public:
    using DoneCallback = Delegate<void(bool)>;

    static Ref<AdsManager> instance;

    virtual void OnEnableNoAds() {}
    virtual void Initialize() = 0;
    virtual void InitializeBanner() = 0;
    virtual void InitializeInterstitial() = 0;
    virtual void InitializeRewarded() = 0;
    virtual void ShowBanner() {}
    virtual void HideBanner() {}
    virtual void OnShowInterstitialAd(DoneCallback onDone) = 0;
    virtual void OnShowRewardedAd(DoneCallback onDone) = 0;
    virtual bool CanShowRewardedAd() = 0;
    virtual bool CanShowInterstitialAd() = 0;

    // The pacing rules come with the full ad manager; until then availability is the adapter's.
    bool InterstitialAdAvailable() { return CanShowInterstitialAd(); }
    bool RewardedAdAvailable();
    void ShowInterstitialAd(DoneCallback onDone) { OnShowInterstitialAd(std::move(onDone)); }
    void ShowRewardedAd(DoneCallback onDone) { OnShowRewardedAd(std::move(onDone)); }

    // The first ad manager of the run wins; a later copy removes its object.
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace heft
