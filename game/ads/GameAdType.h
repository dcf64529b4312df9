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

namespace heft {

// The member's name, as analytics reports it.
constexpr const char* GameAdTypeName(GameAdType t) {
    switch (t) {
        case GameAdType::GameEndedInter: return "GameEndedInter";
        case GameAdType::SkipLevelRV: return "SkipLevelRV";
        case GameAdType::BonusLevelRV: return "BonusLevelRV";
        case GameAdType::ReviveRV: return "ReviveRV";
        case GameAdType::ExtraSpeedRV: return "ExtraSpeedRV";
        case GameAdType::MagnetRv: return "MagnetRv";
        case GameAdType::WeaponRv: return "WeaponRv";
        case GameAdType::WeaponPopUpRv: return "WeaponPopUpRv";
        case GameAdType::CoinMultiplyRv: return "CoinMultiplyRv";
    }
    return "Unknown";
}

}  // namespace heft
