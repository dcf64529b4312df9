#pragma once
// A rewarded video was watched, or an interstitial ended.
#include "game/ads/GameAdType.h"
#include "game/core/GameMessages.h"

namespace heft {

struct Ads_WatchedAd final : Message {
    static constexpr std::string_view TypeName = "Ads_WatchedAd";
    Ads_WatchedAd() : Message(TypeName) {}
    explicit Ads_WatchedAd(GameAdType t) : Message(TypeName), adType(t) {}
    GameAdType adType = GameAdType::GameEndedInter;
    static void Reflect(TypeBuilder<Ads_WatchedAd>& t) { t.Base<Message>().Field("adType", &Ads_WatchedAd::adType); }
};

}  // namespace heft
