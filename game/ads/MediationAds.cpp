/*
 * Carries an ad from load to completion on the mediation network. Initialize sets the network,
 * units and loaders; InitializeInterstitial and InitializeRewarded then register callbacks once
 * and queue a load. A show stores the caller's callback and marks which kind is up in showing_.
 * The SDK's end report, or the timeout in Update, leads to DoneInterstitial or DoneRewarded, which
 * clears that mark, starts the cooldown, answers the caller and queues the next load.
 */
#include "game/ads/MediationAds.h"

#include <algorithm>
#include <string_view>

#include "engine/core/Debug.h"
#include "engine/core/SessionState.h"
#include "engine/core/Time.h"
#include "engine/platform/MainThreadDispatcher.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/ads/AdServices.h"
#include "game/ads/AdsMessages.h"
#include "game/ads/DummyAds.h"
#include "engine/core/GameObject.h"
#include "game/core/Configs.h"
#include "game/core/GameMessages.h"
#include "game/core/Msg.h"
#include "sdk/SdkServices.h"
#include "sdk/ads/AdNetwork.h"
#include "sdk/ads/AdSettings.h"
#include "sdk/ads/LocalAdNetwork.h"

namespace heft {

namespace {
AdServices g_mediationServices;
constexpr const char* SdkName = "Mediation";

// Hands one step of the adapter to the main thread. The action holds only the handle, so
// it stays inside the queued function without the heap.
template <void (MediationAds::*Step)()>
void OnMain(const Ref<MediationAds>& self) {
    // The handle is resolved when the step runs, not when it is queued, so a step whose adapter
    // has gone by then does nothing.
    MainThreadDispatcher::Enqueue([self] {
        if (MediationAds* m = self.Get()) (m->*Step)();
    });
}
}  // namespace

// Has to come before the adapter's Awake and Initialize: Awake asks whether services are
// overridden, and Initialize reads the network once and keeps the pointer.
void MediationAds::SetServices(AdNetwork* network, const AdSettings* settings) {
    g_mediationServices.Override(network, settings);
}

void MediationAds::Reflect(TypeBuilder<MediationAds>& t) {
    // The key and units are settings of ads.json, not scene data: only the switch is here.
    t.Base<AdsManager>().Field("adsEnabled", &MediationAds::adsEnabled);
}

// network_ is null until Initialize finds an SDK, so a true answer also means the pointer may be
// used. The show, load and readiness methods rely on this instead of testing for null themselves.
bool MediationAds::AdsEnabled() const { return network_ && !Configs::NoAds() && adsEnabled; }

void MediationAds::OnConsentDone(bool adConcent, bool) {
    Debug::Log("BRIO on consent done");
    if (network_) network_->SetHasUserConsent(adConcent);
}

void MediationAds::OnGameStarted(Game_GameStarted&) { HideBanner(); }

void MediationAds::Awake() {
    SdkServices* sdk = SdkServices::current();
    // Overridden services skip the swap, so a test that supplies its own network keeps this
    // adapter even when the run's settings name DummyAds.
    if (!g_mediationServices.overridden() && sdk && sdk->adBehaviour().manager == "DummyAds") {
        Debug::Log("MediationAds: the ad behaviour selects DummyAds");
        Object::Destroy(this);
        gameObject()->AddComponent<DummyAds>();
        // Leaves before AdsManager::Awake, so this adapter does not claim the place of the run's
        // ad manager, which goes to the first one to wake.
        return;
    }
    AdsManager::Awake();
}

void MediationAds::Initialize() {
    network_ = g_mediationServices.network();
    const AdSettings* settings = g_mediationServices.settings();
    if (settings) {
        SdkKey = settings->sdkKey;
        AndroidBannerKey = settings->android.banner;
        AndroidInterstitialKey = settings->android.interstitial;
        AndroidRewardedkey = settings->android.rewarded;
        IOSBannerKey = settings->ios.banner;
        IOSInterstitialKey = settings->ios.interstitial;
        IOSRewardedkey = settings->ios.rewarded;
        // A zero or negative setting keeps the default of 60 seconds; taken as it is, it would
        // make Update end an ad on its first frame.
        if (settings->showTimeoutSeconds > 0) showTimeoutSeconds = static_cast<float>(settings->showTimeoutSeconds);
    }
    if (!network_) {
        Debug::LogError("MediationAds: no ad SDK in this run; ads are off");
        // Leaves the loaders unmade and network_ null. AdsEnabled then stays false, so shows
        // answer false at once and no load is queued.
        return;
    }
    Debug::Log("BRIO before sdk initialize");
    // The ad events name these on every report: kept now, so no report copies them.
    Ads_EventMsg::Keep(SdkName);
    Ads_EventMsg::Keep(AndroidBannerKey);
    Ads_EventMsg::Keep(AndroidInterstitialKey);
    Ads_EventMsg::Keep(AndroidRewardedkey);
    network_->AddInitializedCallback([] {});
    network_->SetSdkKey(SdkKey);
    network_->Initialize();
    bannerKey = AndroidBannerKey;
    interstitialKey = AndroidInterstitialKey;
    rewardedKey = AndroidRewardedkey;
    interstitialLoader_ = std::make_unique<MediationLoader_Inter>(*network_, interstitialKey);
    rewardedLoader_ = std::make_unique<MediationLoader_Rewarded>(*network_, rewardedKey);
    loaders.reserve(8);
    // Comes last because ShowBanner needs both network_ and bannerKey to be set.
    ShowBanner();
}

void MediationAds::ShowBanner() {
    if (!AdsEnabled() || PurchasedNoAds()) return;
    network_->CreateBanner(bannerKey, BannerPosition::BottomCenter);
    network_->ShowBanner(bannerKey);
    bannerActive = true;
}

void MediationAds::HideBanner() {
    // bannerActive is set only after ShowBanner has used the network, so no null test is needed.
    // AdsEnabled is deliberately not asked: the banner must still come down once ads have been
    // switched off.
    if (!bannerActive) return;
    network_->DestroyBanner(bannerKey);
    bannerActive = false;
}

void MediationAds::OnEnableNoAds() { HideBanner(); }

void MediationAds::InitializeBanner() {
    if (!adsEnabled || PurchasedNoAds()) return;
    ShowBanner();
    Report(Ads::AdAction::Show, Ads::AdType::Banner, bannerKey);
}

void MediationAds::InitializeInterstitial() {
    if (!AdsEnabled() || PurchasedNoAds()) return;
    // This method runs for the first load, after a failed load and after each finished ad; the
    // flag keeps the callbacks from being registered again.
    if (!initializedInterstitial) RegisterInterstitialCallbacks();
    Queue(*interstitialLoader_);
}

void MediationAds::InitializeRewarded() {
    // Unlike the interstitial, a rewarded video is not stopped by PurchasedNoAds here, since the
    // player asks for it.
    if (!AdsEnabled()) return;
    if (!initializedRewarded) RegisterRewardedCallbacks();
    Queue(*rewardedLoader_);
}

void MediationAds::Queue(MediationLoader& loader) {
    Debug::Log({"Queuing Ad ", loader.ToString()});
    // The list borrows the loader; the adapter's unique_ptr members own it. Entries are loads not
    // yet started, so a loader added to an empty list starts at once.
    loaders.push_back(&loader);
    if (loaders.size() == 1) DeQueue();
}

void MediationAds::DeQueue() {
    if (loaders.empty()) return;
    MediationLoader* next = loaders.front();
    // Removed before Load runs, so anything queued during the load finds the list already up to
    // date.
    loaders.erase(loaders.begin());
    Debug::Log({"Dequeuing ", next->ToString()});
    next->Load();
}

// Every SDK callback hops to the main thread first; the SDK's thread touches nothing
// of the game (the registered callbacks also outlive this adapter, hence the handle).
void MediationAds::RegisterInterstitialCallbacks() {
    initializedInterstitial = true;
    Ref<MediationAds> self(this);
    InterstitialCallbacks c;
    c.onLoaded = [self](const std::string&) { OnMain<&MediationAds::DeQueue>(self); };
    c.onLoadFailed = [self](const std::string&, const AdError&) { OnMain<&MediationAds::InitializeInterstitial>(self); };
    c.onDisplayFailed = [self](const std::string&, const AdError&) { OnMain<&MediationAds::OnInterstitialDisplayFailed>(self); };
    c.onHidden = [self](const std::string&) { OnMain<&MediationAds::OnInterstitialHidden>(self); };
    c.onDisplayed = [self](const std::string&) {
        MainThreadDispatcher::Enqueue([self] {
            if (MediationAds* m = self.Get()) m->Report(Ads::AdAction::Show, Ads::AdType::Interstitial, m->interstitialKey);
        });
    };
    network_->RegisterInterstitialCallbacks(std::move(c));
}

void MediationAds::RegisterRewardedCallbacks() {
    initializedRewarded = true;
    Ref<MediationAds> self(this);
    RewardedCallbacks c;
    c.onLoaded = [self](const std::string&) { OnMain<&MediationAds::DeQueue>(self); };
    c.onLoadFailed = [self](const std::string&, const AdError&) {
        MainThreadDispatcher::Enqueue([self] {
            MediationAds* m = self.Get();
            if (!m) return;
            m->InitializeRewarded();
            m->Report(Ads::AdAction::FailedShow, Ads::AdType::RewardedVideo, m->rewardedKey);
        });
    };
    c.onDisplayFailed = [self](const std::string&, const AdError&) { OnMain<&MediationAds::OnRewardedDisplayFailed>(self); };
    c.onHidden = [self](const std::string&) { OnMain<&MediationAds::OnRewardedHidden>(self); };
    c.onRewardReceived = [self](const std::string&) {
        MainThreadDispatcher::Enqueue([self] {
            MediationAds* m = self.Get();
            if (!m) return;
            // Only notes the reward. The caller hears of it when the video closes and DoneRewarded
            // passes this flag on.
            m->watchedRewardedAd = true;
            m->Report(Ads::AdAction::RewardReceived, Ads::AdType::RewardedVideo, m->rewardedKey);
        });
    };
    network_->RegisterRewardedCallbacks(std::move(c));
}

void MediationAds::Report(Ads::AdAction action, Ads::AdType type, const std::string& placement) {
    ReportAd(action, type, {}, placement, SdkName);
}

void MediationAds::OnShowInterstitialAd(DoneCallback done) {
    onDone = std::move(done);
    if (AdsEnabled()) {
        showing_ = Showing::Interstitial;
        shownFor_ = 0;
        network_->ShowInterstitial(interstitialKey);
        return;
    }
    // Ads are off: the callback is taken out of the member before it is called, so it cannot be
    // called a second time from there.
    DoneCallback d = std::move(onDone);
    onDone = {};
    if (d) d(false);
}

void MediationAds::OnShowRewardedAd(DoneCallback done) {
    if (AdsEnabled()) {
        onDone = std::move(done);
        // Clears the mark of the previous video, which would otherwise count as a reward for this
        // one.
        watchedRewardedAd = false;
        showing_ = Showing::Rewarded;
        shownFor_ = 0;
        network_->ShowRewarded(rewardedKey);
        return;
    }
    if (done) done(false);
}

bool MediationAds::CanShowInterstitialAd() { return AdsEnabled() && network_->IsInterstitialReady(interstitialKey); }
bool MediationAds::CanShowRewardedAd() { return AdsEnabled() && network_->IsRewardedReady(rewardedKey); }

// An end report for an ad that is not up (a late answer after the watchdog gave up on
// it) is dropped: its caller has already been completed.
void MediationAds::OnInterstitialHidden() {
    if (showing_ != Showing::Interstitial) return;
    DoneInterstitial(true);
}

void MediationAds::OnInterstitialDisplayFailed() {
    if (showing_ != Showing::Interstitial) return;
    DoneInterstitial(false);
    Report(Ads::AdAction::FailedShow, Ads::AdType::Interstitial, AndroidInterstitialKey);
}

void MediationAds::OnRewardedHidden() {
    if (showing_ != Showing::Rewarded) return;
    DoneRewarded();
}

void MediationAds::OnRewardedDisplayFailed() {
    if (showing_ != Showing::Rewarded) return;
    // A video that failed to display completes as not watched, whatever the flag held before.
    watchedRewardedAd = false;
    DoneRewarded();
    Report(Ads::AdAction::FailedShow, Ads::AdType::RewardedVideo, rewardedKey);
}

// The caller learns whether the ad was seen and counts it as watched under its own ad
// type; counting here as well counted every interstitial twice, failed ones included.
void MediationAds::DoneInterstitial(bool shown) {
    // Cleared before the callback runs, so a second end report is dropped and the callback may
    // itself start a new show.
    showing_ = Showing::None;
    InterstitialDone();
    // The member is emptied first, so a show started inside the callback can store its own
    // callback without it being overwritten here.
    DoneCallback d = std::move(onDone);
    onDone = {};
    if (d) d(shown);
    InitializeInterstitial();
}

void MediationAds::DoneRewarded() {
    showing_ = Showing::None;
    RewardedDone();
    DoneCallback d = std::move(onDone);
    onDone = {};
    // The flag is read as the call is made, so a new show begun in the callback, which resets it,
    // does not change this answer.
    if (d) d(watchedRewardedAd);
    InitializeRewarded();
}

void MediationAds::Update() {
    if (showing_ == Showing::None) return;
    // Real frame time: the game's time scale may be 0 under an ad.
    shownFor_ += Time::unscaledDeltaTime();
    // Time counts from the show request. At the default of 60, an ad with no end report after 59.9
    // seconds is left alone, and the first frame to reach 60 completes it.
    if (shownFor_ < showTimeoutSeconds) return;
    const bool inter = showing_ == Showing::Interstitial;
    // A video that already reported its reward has been watched: it keeps the reward.
    const bool earned = !inter && watchedRewardedAd;
    Debug::LogWarning(Str("MediationAds: the ", inter ? "interstitial" : "rewarded video", " reported neither hidden nor failed within ",
                          showTimeoutSeconds, " s; completing it as ", earned ? "watched (its reward was reported)" : "failed"));
    // Goes through the same handlers as the SDK's reports, so cooldown, callback and next load
    // follow as usual. An interstitial answers false, a video with its reward reported answers
    // true, and one without answers false.
    if (inter) OnInterstitialDisplayFailed();
    else if (earned) OnRewardedHidden();
    else OnRewardedDisplayFailed();
}

}  // namespace heft
