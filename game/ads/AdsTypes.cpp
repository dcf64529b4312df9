#include "game/ads/AdsTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/ads/Ads_WatchedAd.h"
#include "game/ads/DummyAds.h"

namespace heft {

void RegisterAdsTypes(TypeRegistry& r) {
    r.AddEnum<GameAdType>("GameAdType", {{"GameEndedInter", 0},
                                         {"SkipLevelRV", 1},
                                         {"BonusLevelRV", 2},
                                         {"ReviveRV", 3},
                                         {"ExtraSpeedRV", 4},
                                         {"MagnetRv", 5},
                                         {"WeaponRv", 6},
                                         {"WeaponPopUpRv", 7},
                                         {"CoinMultiplyRv", 8}});
    r.Add<Ads_WatchedAd>("Ads_WatchedAd");
    r.Add<AdsManager>("AdsManager");
    r.Add<DummyAds>("DummyAds");
}

}  // namespace heft
