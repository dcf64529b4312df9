/*
 * Gives the type builder the named data members of a pop-up offer and of the scenario that holds a
 * list of such offers.
 */
#include "game/combat/WeaponSystem_PopUp_Scenario.h"

#include "game/combat/WeaponSystem_Weapon.h"

namespace heft {

void WeaponSystem_PopUp_Scenario_Price::Reflect(TypeBuilder<WeaponSystem_PopUp_Scenario_Price>& t) {
    t.Field("weapon", &WeaponSystem_PopUp_Scenario_Price::weapon)
        .Field("Rv", &WeaponSystem_PopUp_Scenario_Price::Rv)
        .Field("Free", &WeaponSystem_PopUp_Scenario_Price::Free);
}

void WeaponSystem_PopUp_Scenario::Reflect(TypeBuilder<WeaponSystem_PopUp_Scenario>& t) {
    t.Field("Scenarios", &WeaponSystem_PopUp_Scenario::Scenarios).Field("CanSkip", &WeaponSystem_PopUp_Scenario::CanSkip);
}

}  // namespace heft
