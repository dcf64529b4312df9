#pragma once
// The ad vocabulary shared with the analytics relays: what happened, to which kind of ad.
#include <cstdint>
#include <string>

#include "engine/reflect/TypeBuilder.h"

namespace heft::Ads {

enum class AdAction : int32_t {
    Undefined = 0,
    Clicked = 1,
    Show = 2,
    FailedShow = 3,
    RewardReceived = 4,
    Request = 5,
    Loaded = 6,
};

enum class AdType : int32_t {
    Undefined = 0,
    Video = 1,
    RewardedVideo = 2,
    Playable = 3,
    Interstitial = 4,
    OfferWall = 5,
    Banner = 6,
};

// What a rewarded ad paid out; empty (no Type) for events without a reward.
struct Reward {
    std::string Type;
    double Amount = 0;
    bool empty() const { return Type.empty(); }
    static void Reflect(TypeBuilder<Reward>& t) { t.Field("Type", &Reward::Type).Field("Amount", &Reward::Amount); }
};

}  // namespace heft::Ads
