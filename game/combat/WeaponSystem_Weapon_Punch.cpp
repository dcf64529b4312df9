/*
 * Turns a hit into a punch whose direction depends on the player's slider value.
 */
#include "game/combat/WeaponSystem_Weapon_Punch.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/combat/Enemy.h"
#include "game/player/Player.h"

namespace heft {

void WeaponSystem_Weapon_Punch::Reflect(TypeBuilder<WeaponSystem_Weapon_Punch>& t) { t.Base<WeaponSystem_Weapon>(); }

Vector3 WeaponSystem_Weapon_Punch::PunchDirection(float sliderValue, Vector3 player, Vector3 enemy) {
    // The difference is not normalised, so its length is the distance between the two. With the
    // player at z 0 and the enemy at z 2, slider 0.2 gives z -2 and exactly 0.3 gives z 2.
    return sliderValue < PullBelow ? player - enemy : enemy - player;
}

void WeaponSystem_Weapon_Punch::OnHitEnemy(Player* player, Enemy* enemy) {
    if (!player || !enemy) return;
    enemy->GetPunched(
        PunchDirection(player->GetSliderValue(), player->transform()->position(), enemy->transform()->position()));
}

}  // namespace heft
