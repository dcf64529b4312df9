/*
 * Enters the ad enums, the reward, the bus messages and the ad components in the type registry
 * under fixed names. One call to RegisterAdsTypes does it all, and the registry passed in holds
 * the result; nothing is kept here.
 */
#include "game/ads/AdsTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/ads/AdsMessages.h"
#include "game/ads/AdsTimer.h"
#include "game/ads/DummyAds.h"
#include "game/ads/MediationAds.h"
#include "game/ads/RvVideo.h"
#include "game/ads/MediationDebuggerOverlay.h"
#include "game/ads/TestAdOverlay.h"

namespace heft {

void RegisterAdsTypes(TypeRegistry& r) {
    // Names and numbers repeat enum GameAdType by hand, and nothing here checks that they agree. A
    // new member has to be added in the enum, in this list and in GameAdTypeName, which otherwise
    // answers "Unknown" for it.
    r.AddEnum<GameAdType>("GameAdType", {{"GameEndedInter", 0},
                                         {"SkipLevelRV", 1},
                                         {"BonusLevelRV", 2},
                                         {"ReviveRV", 3},
                                         {"ExtraSpeedRV", 4},
                                         {"MagnetRv", 5},
                                         {"WeaponRv", 6},
                                         {"WeaponPopUpRv", 7},
                                         {"CoinMultiplyRv", 8}});
    // The registered name is written with a dot, Ads.AdAction, where C++ has Ads::AdAction;
    // Ads.AdType and Ads.Reward follow the same form.
    r.AddEnum<Ads::AdAction>("Ads.AdAction", {{"Undefined", 0},
                                              {"Clicked", 1},
                                              {"Show", 2},
                                              {"FailedShow", 3},
                                              {"RewardReceived", 4},
                                              {"Request", 5},
                                              {"Loaded", 6}});
    r.AddEnum<Ads::AdType>("Ads.AdType", {{"Undefined", 0},
                                          {"Video", 1},
                                          {"RewardedVideo", 2},
                                          {"Playable", 3},
                                          {"Interstitial", 4},
                                          {"OfferWall", 5},
                                          {"Banner", 6}});
    r.Add<Ads::Reward>("Ads.Reward");
    r.Add<Ads_DisplayedMsg>("Ads_DisplayedMsg");
    r.Add<Ads_WatchedAd>("Ads_WatchedAd");
    r.Add<Ads_SkippedAd>("Ads_SkippedAd");
    r.Add<Ads_InterstitialNotReady>("Ads_InterstitialNotReady");
    r.Add<Ads_EventMsg>("Ads_EventMsg");
    // AdsManager has pure virtual operations, so it can serve only as a base; DummyAds and
    // MediationAds below are the concrete managers.
    r.Add<AdsManager>("AdsManager");
    r.Add<AdsTimer>("AdsTimer");
    r.Add<DummyAds>("DummyAds");
    r.Add<MediationAds>("MediationAds");
    r.Add<RvVideo>("RvVideo");
    r.Add<TestAdOverlay>("TestAdOverlay");
    r.Add<MediationDebuggerOverlay>("MediationDebuggerOverlay");
}

}  // namespace heft
