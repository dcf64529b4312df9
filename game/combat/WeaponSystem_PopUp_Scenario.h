#pragma once
// A set of offers for the weapon pop-up (a content asset), one price per slot in order.
#include <vector>

#include "engine/data/Asset.h"
#include "game/combat/WeaponSystem_PopUp_Scenario_Price.h"

namespace heft {

class WeaponSystem_PopUp_Scenario final : public Asset {
public:
    static void Reflect(TypeBuilder<WeaponSystem_PopUp_Scenario>& t);
    std::vector<WeaponSystem_PopUp_Scenario_Price> Scenarios;
    bool CanSkip = true;
};

}  // namespace heft
