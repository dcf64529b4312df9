/*
 * Runs one offer from setup to result. Initialize stores the callbacks, wires the buttons, queues
 * the displayed messages and starts polling until a rewarded ad can play. A press on the video
 * button leads to OnDoneRewardedAd; declining leads to the no-thanks callback, after an
 * interstitial if the offer is set up for one. Ad results come back through a Ref to this
 * component, so a result that arrives once it is gone is ignored.
 */
#include "game/ads/RvVideo.h"

#include "engine/core/Debug.h"
#include "engine/platform/Device.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsMessages.h"
#include "game/analytics/CheckPointManager.h"
#include "game/core/Msg.h"

namespace heft {

void RvVideo::Reflect(TypeBuilder<RvVideo>& t) {
    t.Base<Behaviour>()
        .Field("InitializeOnStart", &RvVideo::InitializeOnStart)
        .Field("RvButton", &RvVideo::RvButton)
        .Field("LoseItButton", &RvVideo::LoseItButton)
        .Field("OnAdWatchedEvent", &RvVideo::OnAdWatchedEvent)
        .Field("RvAdType", &RvVideo::RvAdType)
        .Field("WatchInterstitialOnLoseIt", &RvVideo::WatchInterstitialOnLoseIt)
        .Field("InterAdType", &RvVideo::InterAdType)
        .Method("OnRVButtonClicked", &RvVideo::OnRVButtonClicked)
        .Method("OnLoseItButtonClicked", &RvVideo::OnLoseItButtonClicked);
}

bool RvVideo::HasInternet() { return Device::reachable(); }

void RvVideo::Start() {
    // Started this way the offer has no callbacks, which is why each one is tested before it is
    // called.
    if (InitializeOnStart) Initialize();
}

// Drops the pending retry, so a disabled offer stops polling for an ad.
void RvVideo::OnDisable() { CancelInvoke(&RvVideo::RefreshButton); }

void RvVideo::Initialize(Callback watched, Callback noThanks, Callback selected) {
    onAdWatched = std::move(watched);
    onNoThanks = std::move(noThanks);
    onPlayerSelected = std::move(selected);
    ListenToButtons();
    Msg::Queue<Ads_DisplayedMsg>(RvAdType);
    // The interstitial is announced along with the offer, before it is known whether the player
    // will decline.
    if (WatchInterstitialOnLoseIt) Msg::Queue<Ads_DisplayedMsg>(InterAdType);
    RefreshButton();
}

namespace {
// One press handler per button: again for the same button adds none, and a button swapped
// in the meantime loses the handler it had.
template <class F>
void ListenOnce(Button* button, Ref<Button>& listenedTo, int& listener, F onPress) {
    // A listener id of 0 means none is registered, so the same button with a nonzero id is already
    // wired.
    if (listenedTo.Get() == button && listener) return;
    if (Button* old = listenedTo.Get(); old && listener) old->onClick.RemoveListener(listener);
    listener = 0;
    listenedTo = button;
    // With no button the id stays 0, so a later call can still wire one.
    if (button) listener = button->onClick.AddListener(std::move(onPress));
}
}  // namespace

void RvVideo::ListenToButtons() {
    // A second call (a second Initialize) adds no second press handler.
    Ref<RvVideo> self(this);
    ListenOnce(RvButton.Get(), rvListenedTo_, rvListener_, [self] {
        if (RvVideo* v = self.Get()) v->OnRVButtonClicked();
    });
    ListenOnce(LoseItButton.Get(), loseItListenedTo_, loseItListener_, [self] {
        if (RvVideo* v = self.Get()) v->OnLoseItButtonClicked();
    });
}

void RvVideo::RefreshButton() {
    AdsManager* ads = AdsManager::instance.Get();
    const bool ready = HasInternet() && ads && ads->RewardedAdAvailable();
    if (Button* b = RvButton.Get()) b->SetInteractable(ready);
    // Retries every 0.2 seconds only while no ad is ready; the first ready answer enables the
    // button and ends the polling.
    if (!ready) Invoke(&RvVideo::RefreshButton, 0.2f);
}

void RvVideo::OnRVButtonClicked() {
    Debug::Log("Clicked");
    // Runs before the checks below, so the caller hears of each press, even one that starts no
    // video.
    if (onPlayerSelected) onPlayerSelected();
    if (clicked || !HasInternet()) return;
    AdsManager* ads = AdsManager::instance.Get();
    if (!ads || !ads->RewardedAdAvailable()) {
        Debug::Log("Ad Not Rewady");
        return;
    }
    CheckPointManager::SendCheckpoint("Before_RV");
    // Set before the show call, so a result delivered during that call clears the flag last and
    // does not leave it stuck on.
    clicked = true;
    Ref<RvVideo> self(this);
    ads->ShowRewardedAd([self](bool didWatch) {
        if (RvVideo* v = self.Get()) v->OnDoneRewardedAd(didWatch);
    });
}

void RvVideo::OnDoneRewardedAd(bool didWatch) {
    // Cleared before the callbacks run, so they already see VideoShowing() as false and a new
    // press is accepted.
    clicked = false;
    CheckPointManager::SendCheckpoint("After_RV");
    if (didWatch) {
        if (onAdWatched) onAdWatched();
        OnAdWatchedEvent.Invoke();
        Msg::Queue<Ads_WatchedAd>(RvAdType);
    } else {
        Msg::Queue<Ads_SkippedAd>(RvAdType);
    }
}

void RvVideo::OnLoseItButtonClicked() {
    if (onPlayerSelected) onPlayerSelected();
    if (WatchInterstitialOnLoseIt) ShowInterstitial();
    else if (onNoThanks) onNoThanks();
}

// Declining goes on whether or not an ad plays: the no-thanks callback runs from the ad's result,
// shown or not, or at once when no interstitial can start.
void RvVideo::ShowInterstitial() {
    AdsManager* ads = AdsManager::instance.Get();
    if (HasInternet() && ads && ads->InterstitialAdAvailable()) {
        clicked = true;
        Ref<RvVideo> self(this);
        ads->ShowInterstitialAd([self](bool shown) {
            RvVideo* v = self.Get();
            if (!v) return;
            v->clicked = false;
            // An interstitial that failed to show is not counted as watched.
            if (shown) Msg::Queue<Ads_WatchedAd>(v->InterAdType);
            if (v->onNoThanks) v->onNoThanks();
        });
        return;
    }
    if (onNoThanks) onNoThanks();
}

}  // namespace heft
