/*
 * Describes the data shared by the weapon kinds to the type builder; OnHitEnemy is behaviour and
 * is left to the derived classes, whose Reflect pulls these fields in through Base.
 */
#include "game/combat/WeaponSystem_Weapon.h"

#include "engine/data/Prefab.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Sprite.h"

namespace heft {

void WeaponSystem_Weapon::Reflect(TypeBuilder<WeaponSystem_Weapon>& t) {
    t.Field("WeaponName", &WeaponSystem_Weapon::WeaponName)
        .Field("WeaponPrefab", &WeaponSystem_Weapon::WeaponPrefab)
        .Field("LeftHand", &WeaponSystem_Weapon::LeftHand)
        .Field("RightHand", &WeaponSystem_Weapon::RightHand)
        .Field("AnimatorAttackType", &WeaponSystem_Weapon::AnimatorAttackType)
        .Field("weaponImage", &WeaponSystem_Weapon::weaponImage)
        .Field("Title", &WeaponSystem_Weapon::Title);
}

}  // namespace heft
