#pragma once
// Fists: a punched enemy flies off as a projectile that bowls over the enemies it hits.
// A small player pulls the enemy in toward themselves; from PullBelow on it is thrown away.
#include "engine/math/Vector3.h"
#include "game/combat/WeaponSystem_Weapon.h"

namespace heft {

class WeaponSystem_Weapon_Punch final : public WeaponSystem_Weapon {
public:
    static void Reflect(TypeBuilder<WeaponSystem_Weapon_Punch>& t);
    static constexpr float PullBelow = 0.3f;
    // The direction the enemy is punched in for a player of the given size.
    static Vector3 PunchDirection(float sliderValue, Vector3 player, Vector3 enemy);
    void OnHitEnemy(Player* player, Enemy* enemy) override;
};

}  // namespace heft
