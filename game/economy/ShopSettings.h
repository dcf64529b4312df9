#pragma once
// The shop-wide switches; one per app run (kept across scene loads, later copies destroyed).
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"

namespace heft {

template <class T>
class TypeBuilder;

class ShopSettings final : public Behaviour {
public:
    static void Reflect(TypeBuilder<ShopSettings>& t);
    static SessionStatic<Ref<ShopSettings>> instance;

    bool ShopEnabled = true;
    bool EquipOnReward = true;  // a rewarded item is equipped at once
    bool ShopTryoutEnabled = true;
    float WatchAdPricePercentage = 0.0f;  // percent of the price

    // Remote values are not looked up: the given value comes back unchanged.
    bool GetAvailable(const std::string& key, bool value) const;
    int GetPrice(const std::string& key, int value) const;
    // price × percentage, rounded up, then divided by 100 (integer division).
    int GetWatchAdPrice(int price) const;
    void Warning(const std::string& text) const;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace heft
