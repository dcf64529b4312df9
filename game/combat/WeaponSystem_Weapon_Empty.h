#pragma once
// The weapon that stands for having none: hits do nothing.
#include "game/combat/WeaponSystem_Weapon.h"

namespace heft {

class WeaponSystem_Weapon_Empty final : public WeaponSystem_Weapon {
public:
    static void Reflect(TypeBuilder<WeaponSystem_Weapon_Empty>& t);
    void OnHitEnemy(Player*, Enemy*) override {}
};

}  // namespace heft
