#pragma once
// The bus messages of the ads feature (Ads_WatchedAd has its own header).
#include <string>
#include <string_view>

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

// An event reported by the ad SDK adapter. The SDK name and placement are kept texts
// (an adapter names the same few on every report), so a report copies no string.
struct Ads_EventMsg final : Message {
    static constexpr std::string_view TypeName = "Ads_EventMsg";
    Ads_EventMsg() : Message(TypeName) {}
    Ads_EventMsg(Ads::AdAction a, Ads::AdType t, Ads::Reward r, std::string_view placement, std::string_view sdkName)
        : Message(TypeName), action(a), adType(t), reward(std::move(r)), sdkName_(&Kept(sdkName)),
          placement_(&Kept(placement)) {}
    Ads::AdAction action = Ads::AdAction::Undefined;
    Ads::AdType adType = Ads::AdType::Undefined;
    Ads::Reward reward;
    const std::string& AdSdkName() const { return *sdkName_; }
    const std::string& AdPlacement() const { return *placement_; }
    void SetAdSdkName(const std::string& v) { sdkName_ = &Kept(v); }
    void SetAdPlacement(const std::string& v) { placement_ = &Kept(v); }

    // Keeps a text for later reports (an adapter's units, at load); a text not kept yet is
    // kept by the first report that names it.
    static void Keep(std::string_view text) { Kept(text); }
    // The kept copy of `text`, added when missing; it stays for the session.
    static const std::string& Kept(std::string_view text);

    static void Reflect(TypeBuilder<Ads_EventMsg>& t) {
        t.Base<Message>()
            .Field("action", &Ads_EventMsg::action)
            .Field("adType", &Ads_EventMsg::adType)
            .Field("reward", &Ads_EventMsg::reward)
            .Property("AdSdkName", &Ads_EventMsg::AdSdkName, &Ads_EventMsg::SetAdSdkName)
            .Property("AdPlacement", &Ads_EventMsg::AdPlacement, &Ads_EventMsg::SetAdPlacement);
    }

private:
    const std::string* sdkName_ = &Kept({});
    const std::string* placement_ = &Kept({});
};

}  // namespace heft
