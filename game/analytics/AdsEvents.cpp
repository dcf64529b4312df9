/*
 * Turns each watched-ad message into two design events: one naming the ad type, one carrying a
 * running count that is kept in the preferences.
 */
#include "game/analytics/AdsEvents.h"

#include <string>

#include "game/ads/AdsMessages.h"
#include "game/analytics/GAEvents.h"
#include "game/core/GamePrefs.h"
#include "game/core/Msg.h"
#include "game/utility/NumberText.h"

namespace heft {

SessionStatic<bool> AdsEvents::initialized{false};

void AdsEvents::Awake() {
    // Later instances register nothing, so a watched ad is not counted twice.
    if (initialized) return;
    initialized = true;
    Msg::CustomStart.Add(this, &AdsEvents::OnBusStarted);
}

void AdsEvents::OnBusStarted() {
    Msg::AddListener<Ads_WatchedAd>(this, &AdsEvents::OnWatched);
    // No event of its own; listened to so the bus delivers it and run logs show it.
    Msg::AddListener<Ads_InterstitialNotReady>(this, &AdsEvents::OnNotReady);
}

void AdsEvents::OnNotReady(Ads_InterstitialNotReady&) {}

void AdsEvents::OnWatched(Ads_WatchedAd& m) {
    GAEvents::AddDesignEvent({"Ads:WatchedAd:", GameAdTypeName(m.adType)});
    // Any type other than GameEndedInter goes to the rewarded count. If that count was 2, this ad
    // stores 3 and sends "Ads:Rv:3".
    const bool inter = m.adType == GameAdType::GameEndedInter;
    const char* key = inter ? "Ads_WatchedInt" : "Ads_WatchedRv";
    const int count = GamePrefs::GetInt(key, 0) + 1;
    GamePrefs::SetInt(key, count);
    GAEvents::AddDesignEvent({inter ? "Ads:Int:" : "Ads:Rv:", NumberChars(count).view()});
}

}  // namespace heft
