/*
 * Decides when ads may be shown and turns the ad SDK's callbacks into Ads_EventMsg messages. Awake
 * makes the first manager the lasting instance, initializes it and waits for the CustomStart
 * message, upon which the ad formats are set up. Availability checks combine the stored purchase
 * flag, remote switches, the optional AdsTimer and the ad network's own readiness. The handlers
 * all go through ReportAd, which queues the message.
 */
#include "game/ads/AdsManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/ads/AdsMessages.h"
#include "game/ads/AdsTimer.h"
#include "game/analytics/PavoRemoteValues.h"
#include "game/core/GameManager.h"
#include "game/core/GamePrefs.h"
#include "game/core/Msg.h"

namespace heft {

SessionStatic<Ref<AdsManager>> AdsManager::instance;

bool AdsManager::PurchasedNoAds() { return GamePrefs::GetBool("PurchasedNoAds", false); }
void AdsManager::SetPurchasedNoAds(bool) { GamePrefs::SetBool("PurchasedNoAds", true); }
// The true passed here is the default, so ads stay enabled when no remote value is present.
bool AdsManager::Interstitial_Enabled() { return PavoRemoteValues::Get("Interstitial_Enabled", true); }
bool AdsManager::Rv_Enabled() { return PavoRemoteValues::Get("RV_Enabled", true); }

// Asking uses up the answer: the first call returns true and stores false, so later calls return
// false, even within the same run.
bool AdsManager::FirstTime() {
    const bool v = GamePrefs::GetBool("FirstTimeOpen", true);
    GamePrefs::SetBool("FirstTimeOpen", false);
    return v;
}

// Works like FirstTime but under its own key, so using up one leaves the other untouched.
bool AdsManager::FirstTimeDone() {
    const bool v = GamePrefs::GetBool("FirstTimeOpenDone", true);
    GamePrefs::SetBool("FirstTimeOpenDone", false);
    return v;
}

// Not a pure query. When pacing allows an ad but none is ready, it calls InitializeInterstitial,
// queues Ads_InterstitialNotReady and still returns false, so the caller has to ask again later. A
// no-ads purchase ends the check before any of that.
bool AdsManager::InterstitialAdAvailable() {
    if (PurchasedNoAds()) return false;
    // Without a timer on the object only the remote switch paces (code-made managers).
    const AdsTimer* timer = Timer();
    const bool allowed = timer ? timer->CanShowInterstitial(GameManager::CurrentLevel()) : Interstitial_Enabled();
    if (!allowed) return false;
    if (CanShowInterstitialAd()) return true;
    InitializeInterstitial();
    Msg::Queue<Ads_InterstitialNotReady>();
    return false;
}

// Does not look at the no-ads purchase or the timer, so rewarded ads stay available to players who
// bought it. Unlike the interstitial check, it starts nothing when no ad is ready.
bool AdsManager::RewardedAdAvailable() { return Rv_Enabled() && CanShowRewardedAd(); }

void AdsManager::EnableNoAds() {
    // The flag is stored first, so OnEnableNoAds already sees the purchase.
    SetPurchasedNoAds(true);
    OnEnableNoAds();
}

// Passes the event to the timer for its pacing; without a timer there is nothing to record.
void AdsManager::InterstitialDone() {
    if (AdsTimer* t = Timer()) t->InterstitialDone();
}

void AdsManager::RewardedDone() {
    if (AdsTimer* t = Timer()) t->RewardedDone();
}

void AdsManager::OnFinishedInitialization() {
    InitializeInterstitial();
    InitializeRewarded();
}

// Queues the message rather than handling it within the SDK callback.
void AdsManager::ReportAd(Ads::AdAction action, Ads::AdType type, const Ads::Reward& reward,
                          const std::string& placement, const std::string& sdkName) {
    Msg::Queue<Ads_EventMsg>(action, type, reward, placement, sdkName);
}

using Ads::AdAction;
using Ads::AdType;

// Each use defines one handler that reports a fixed action and ad kind with an empty reward.
// Handlers that carry a reward or do extra work are written out below.
#define HEFT_AD_HANDLER(Name, Action, Kind)                                              \
    void AdsManager::Name(const std::string& sdkName, const std::string& placement) { \
        ReportAd(AdAction::Action, AdType::Kind, {}, placement, sdkName);              \
    }
// AdAction has no value for closing, so the closed handlers report Undefined. Failing to load and
// failing to show both report FailedShow.
HEFT_AD_HANDLER(OnBannerHandleLeavingApplication, Clicked, Banner)
HEFT_AD_HANDLER(OnBannerHandleBannerAdClosed, Undefined, Banner)
HEFT_AD_HANDLER(OnBannerHandleRewardedAdOpening, Show, Banner)
HEFT_AD_HANDLER(OnBannerHandleRewardedAdLoaded, Loaded, Banner)
HEFT_AD_HANDLER(OnBannerHandleRewardedAdFailedToLoad, FailedShow, Banner)
HEFT_AD_HANDLER(OnInterHandleLeavingApplication, Clicked, Interstitial)
HEFT_AD_HANDLER(OnInterHandleInterAdClosed, Undefined, Interstitial)
HEFT_AD_HANDLER(OnInterHandleRewardedAdFailedToShow, FailedShow, Interstitial)
HEFT_AD_HANDLER(OnInterHandleRewardedAdOpening, Show, Interstitial)
HEFT_AD_HANDLER(OnInterHandleRewardedAdLoaded, Loaded, Interstitial)
HEFT_AD_HANDLER(OnInterHandleRewardedAdFailedToLoad, FailedShow, Interstitial)
HEFT_AD_HANDLER(OnRewardedHandleRewardedAdClosed, Undefined, RewardedVideo)
HEFT_AD_HANDLER(OnRewardedHandleRewardedAdFailedToShow, FailedShow, RewardedVideo)
HEFT_AD_HANDLER(OnRewardedHandleRewardedAdOpening, Show, RewardedVideo)
HEFT_AD_HANDLER(OnRewardedHandleRewardedAdFailedToLoad, FailedShow, RewardedVideo)
#undef HEFT_AD_HANDLER

void AdsManager::OnRewardedHandleRewardedAdLoaded(const std::string& sdkName, const std::string& placement) {
    Debug::Log("Loaded");
    ReportAd(AdAction::Loaded, AdType::RewardedVideo, {}, placement, sdkName);
}

void AdsManager::OnInterHandleUserEarnedReward(const std::string& sdkName, const std::string& placement,
                                               const Ads::Reward& reward) {
    ReportAd(AdAction::RewardReceived, AdType::Interstitial, reward, placement, sdkName);
}

void AdsManager::OnRewardedHandleUserEarnedReward(const std::string& sdkName, const std::string& placement,
                                                  const Ads::Reward& reward) {
    ReportAd(AdAction::RewardReceived, AdType::RewardedVideo, reward, placement, sdkName);
}

AdsTimer* AdsManager::Timer() {
    // Looked up again while missing: the timer may be added after the manager.
    if (!adsTimer) adsTimer = GetComponent<AdsTimer>();
    return adsTimer.Get();
}

void AdsManager::Awake() {
    // A second manager, such as one from a newly loaded scene, destroys its object and returns
    // before Initialize and the subscription, so the first one stays in charge.
    if (instance && instance.Get() != this) {
        Object::Destroy(gameObject());
        return;
    }
    instance = this;
    // Keeps the manager and its timer across scene loads.
    Object::DontDestroyOnLoad(gameObject());
    Initialize();
    Msg::CustomStart.Add(this, &AdsManager::OnBusStarted);
    adsTimer = GetComponent<AdsTimer>();
}

void AdsManager::OnBusStarted() {
    // Unsubscribes first, so a later CustomStart does not set up the ads again.
    Msg::CustomStart.Remove(this, &AdsManager::OnBusStarted);
    InitializeBanner();
    InitializeInterstitial();
    InitializeRewarded();
}

void AdsManager::OnDestroy() {
    // A destroyed duplicate is not the instance, so it must not clear the reference to the
    // surviving manager.
    if (instance.Get() == this) instance = nullptr;
}

}  // namespace heft
