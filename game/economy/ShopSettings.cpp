/*
 * Keeps a single settings object alive across scenes, answers price and availability questions,
 * and forwards warnings to the log.
 */
#include "game/economy/ShopSettings.h"

#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace heft {

SessionStatic<Ref<ShopSettings>> ShopSettings::instance;

void ShopSettings::Reflect(TypeBuilder<ShopSettings>& t) {
    t.Base<Behaviour>()
        .Field("ShopEnabled", &ShopSettings::ShopEnabled)
        .Field("EquipOnReward", &ShopSettings::EquipOnReward)
        .Field("ShopTryoutEnabled", &ShopSettings::ShopTryoutEnabled)
        .Field("WatchAdPricePercentage", &ShopSettings::WatchAdPricePercentage);
}

void ShopSettings::Awake() {
    if (instance && instance.Get() != this) {
        // The copy goes with its whole game object. It never took the slot, so its OnDestroy
        // leaves the first object's registration alone.
        Object::Destroy(gameObject());
        return;
    }
    instance = this;
    Object::DontDestroyOnLoad(gameObject());
}

void ShopSettings::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

bool ShopSettings::GetAvailable(const std::string&, bool value) const { return value; }
int ShopSettings::GetPrice(const std::string&, int value) const { return value; }

int ShopSettings::GetWatchAdPrice(int price) const {
    // In double so whole products stay whole (30 × 55 = 1650, not 1650.0001).
    const double scaled = std::ceil(static_cast<double>(price) * static_cast<double>(WatchAdPricePercentage));
    // The fraction is dropped after the rounding up: price 30 at 55 percent gives 1650 and then
    // 16, and price 25 at 12.5 percent gives 312.5, 313 and then 3.
    return static_cast<int>(scaled) / 100;
}

void ShopSettings::Warning(const std::string& text) const { Debug::LogWarning(text); }

}  // namespace heft
