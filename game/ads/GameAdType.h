#pragma once
// Why an ad is shown; carried by the ad messages.
#include <cstdint>

namespace heft {

enum class GameAdType : int32_t {
    GameEndedInter = 0,
    SkipLevelRV = 1,
    BonusLevelRV = 2,
    ReviveRV = 3,
    ExtraSpeedRV = 4,
    MagnetRv = 5,
    WeaponRv = 6,
    WeaponPopUpRv = 7,
    CoinMultiplyRv = 8,
};

}  // namespace heft
