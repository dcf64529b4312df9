#pragma once
// The bus messages of the ads feature (Ads_WatchedAd has its own header).
#include <string>

#include "game/ads/Ads.h"
#include "game/ads/Ads_WatchedAd.h"
#include "game/ads/GameAdType.h"
#include "game/core/GameMessages.h"

namespace heft {

// An offer was put in front of the player.
struct Ads_DisplayedMsg final : Message {
    static constexpr std::string_view TypeName = "Ads_DisplayedMsg";
    Ads_DisplayedMsg() : Message(TypeName) {}
    explicit Ads_DisplayedMsg(GameAdType t) : Message(TypeName), adType(t) {}
    GameAdType adType = GameAdType::GameEndedInter;
    static void Reflect(TypeBuilder<Ads_DisplayedMsg>& t) { t.Base<Message>().Field("adType", &Ads_DisplayedMsg::adType); }
};

// A rewarded video ended without the reward.
struct Ads_SkippedAd final : Message {
    static constexpr std::string_view TypeName = "Ads_SkippedAd";
    Ads_SkippedAd() : Message(TypeName) {}
    explicit Ads_SkippedAd(GameAdType t) : Message(TypeName), adType(t) {}
    GameAdType adType = GameAdType::GameEndedInter;
    static void Reflect(TypeBuilder<Ads_SkippedAd>& t) { t.Base<Message>().Field("adType", &Ads_SkippedAd::adType); }
};

// Pacing allowed an interstitial but none was loaded.
struct Ads_InterstitialNotReady final : Message {
    HEFT_MESSAGE_NAME(Ads_InterstitialNotReady)
};

// An event reported by the ad SDK adapter.
struct Ads_EventMsg final : Message {
    static constexpr std::string_view TypeName = "Ads_EventMsg";
    Ads_EventMsg() : Message(TypeName) {}
    Ads_EventMsg(Ads::AdAction a, Ads::AdType t, Ads::Reward r, std::string placement, std::string sdkName)
        : Message(TypeName), action(a), adType(t), reward(std::move(r)), AdSdkName(std::move(sdkName)),
          AdPlacement(std::move(placement)) {}
    Ads::AdAction action = Ads::AdAction::Undefined;
    Ads::AdType adType = Ads::AdType::Undefined;
    Ads::Reward reward;
    std::string AdSdkName;
    std::string AdPlacement;
    static void Reflect(TypeBuilder<Ads_EventMsg>& t) {
        t.Base<Message>()
            .Field("action", &Ads_EventMsg::action)
            .Field("adType", &Ads_EventMsg::adType)
            .Field("reward", &Ads_EventMsg::reward)
            .Field("AdSdkName", &Ads_EventMsg::AdSdkName)
            .Field("AdPlacement", &Ads_EventMsg::AdPlacement);
    }
};

}  // namespace heft
