#pragma once
// The one ad service of the app run: availability questions, showing with a completion
// callback, pacing through the AdsTimer on the same object, and the ad events adapters
// report. Adapters (DummyAds, MediationAds) implement the virtual operations.
//
// Contract: OnShowInterstitialAd/OnShowRewardedAd call onDone exactly once, on the main thread.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"
#include "game/ads/Ads.h"

namespace heft {

class AdsTimer;

class AdsManager : public Behaviour {
public:
    using DoneCallback = Delegate<void(bool)>;

    static SessionStatic<Ref<AdsManager>> instance;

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

    // No ad removal, the pacing rule, then a loaded interstitial; when pacing allows one
    // but none is loaded, requests a load and queues Ads_InterstitialNotReady.
    bool InterstitialAdAvailable();
    bool RewardedAdAvailable();
    void ShowInterstitialAd(DoneCallback onDone) { OnShowInterstitialAd(std::move(onDone)); }
    void ShowRewardedAd(DoneCallback onDone) { OnShowRewardedAd(std::move(onDone)); }
    void EnableNoAds();

    // Stored "PurchasedNoAds"; setting it can only switch it on.
    static bool PurchasedNoAds();
    static void SetPurchasedNoAds(bool value);
    static bool Interstitial_Enabled();
    static bool Rv_Enabled();
    // Read-once flags: the stored value, then false is stored.
    static bool FirstTime();
    static bool FirstTimeDone();

    // Cooldowns, started by the adapter when an ad ends.
    void InterstitialDone();
    void RewardedDone();
    // The SDK is up: request an interstitial and a rewarded load.
    void OnFinishedInitialization();
    void ReportAd(Ads::AdAction action, Ads::AdType type, const Ads::Reward& reward, const std::string& placement,
                  const std::string& sdkName);

    // Adapters for an SDK that reports through events: each reports one fixed action and kind.
    void OnBannerHandleLeavingApplication(const std::string& sdkName, const std::string& placement);
    void OnBannerHandleBannerAdClosed(const std::string& sdkName, const std::string& placement);
    void OnBannerHandleRewardedAdOpening(const std::string& sdkName, const std::string& placement);
    void OnBannerHandleRewardedAdLoaded(const std::string& sdkName, const std::string& placement);
    void OnBannerHandleRewardedAdFailedToLoad(const std::string& sdkName, const std::string& placement);
    void OnInterHandleLeavingApplication(const std::string& sdkName, const std::string& placement);
    void OnInterHandleInterAdClosed(const std::string& sdkName, const std::string& placement);
    void OnInterHandleUserEarnedReward(const std::string& sdkName, const std::string& placement, const Ads::Reward& reward);
    void OnInterHandleRewardedAdFailedToShow(const std::string& sdkName, const std::string& placement);
    void OnInterHandleRewardedAdOpening(const std::string& sdkName, const std::string& placement);
    void OnInterHandleRewardedAdLoaded(const std::string& sdkName, const std::string& placement);
    void OnInterHandleRewardedAdFailedToLoad(const std::string& sdkName, const std::string& placement);
    void OnRewardedHandleRewardedAdClosed(const std::string& sdkName, const std::string& placement);
    void OnRewardedHandleUserEarnedReward(const std::string& sdkName, const std::string& placement,
                                          const Ads::Reward& reward);
    void OnRewardedHandleRewardedAdFailedToShow(const std::string& sdkName, const std::string& placement);
    void OnRewardedHandleRewardedAdOpening(const std::string& sdkName, const std::string& placement);
    void OnRewardedHandleRewardedAdLoaded(const std::string& sdkName, const std::string& placement);
    void OnRewardedHandleRewardedAdFailedToLoad(const std::string& sdkName, const std::string& placement);

    // The AdsTimer on this object, or null.
    AdsTimer* Timer();

    // The first ad manager of the run wins; a later copy removes its object.
    void Awake() override;
    void OnDestroy() override;

private:
    void OnBusStarted();

    Ref<AdsTimer> adsTimer;
};

}  // namespace heft
