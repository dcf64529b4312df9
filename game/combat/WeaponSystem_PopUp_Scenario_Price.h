#pragma once
// One offer slot of the weapon pop-up: the weapon and how it is paid (video, free, or
// coins when neither is set).
#include "engine/reflect/TypeBuilder.h"

namespace heft {

class WeaponSystem_Weapon;

struct WeaponSystem_PopUp_Scenario_Price {
    static void Reflect(TypeBuilder<WeaponSystem_PopUp_Scenario_Price>& t);
    WeaponSystem_Weapon* weapon = nullptr;
    bool Rv = false;
    bool Free = false;
};

}  // namespace heft
