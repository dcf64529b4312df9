/*
 * Adds no fields of its own; only the base weapon's are reflected.
 */
#include "game/combat/WeaponSystem_Weapon_Empty.h"

#include "engine/reflect/TypeBuilder.h"

namespace heft {

void WeaponSystem_Weapon_Empty::Reflect(TypeBuilder<WeaponSystem_Weapon_Empty>& t) { t.Base<WeaponSystem_Weapon>(); }

}  // namespace heft
