/*
 * Enters the enemy, weapon and bonus-mode types in the TypeRegistry under text names. Components
 * and message types go through the same Add call, in one function that keeps no state of its own
 * and hands everything to the registry it is given. The analytics listeners for these messages are
 * registered apart, in RegisterAnalyticsTypes.
 */
#include "game/combat/CombatTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/combat/Enemy.h"
#include "game/combat/Enemy_Ragdoll.h"
#include "game/combat/EnemyMessages.h"
#include "game/combat/Enemy_Bullet.h"
#include "game/combat/Enemy_ChasePlayer.h"
#include "game/combat/Enemy_ChasePoint.h"
#include "game/combat/Enemy_Knife.h"
#include "game/combat/Enemy_MeleeEnemyTut.h"
#include "game/combat/Enemy_MoveBetweenTwoPoints.h"
#include "game/combat/Enemy_Shooting.h"
#include "game/combat/Enemy_WalkAroundPoint.h"
#include "game/combat/GameMode_KillAllEnemiesMessages.h"
#include "game/combat/GameMode_KillAllEnemies_Activator.h"
#include "game/combat/GameMode_KillAllEnemies_Enemy.h"
#include "game/combat/GameMode_KillAllEnemies_Manager.h"
#include "game/combat/GameMode_KillAllEnemies_TurnOffIfActivated.h"
#include "game/combat/GameMode_KillAllEnemies_UI.h"
#include "game/combat/WeaponSystemMessages.h"
#include "game/combat/WeaponSystem_CoinOrRv.h"
#include "game/combat/WeaponSystem_Collider.h"
#include "game/combat/WeaponSystem_PopUp_Scenario.h"
#include "game/combat/WeaponSystem_PopUp_View.h"
#include "game/combat/WeaponSystem_PopUp_WeaponUI.h"
#include "game/combat/WeaponSystem_Manager.h"
#include "game/combat/WeaponSystem_Player.h"
#include "game/combat/WeaponSystem_Prefab.h"
#include "game/combat/WeaponSystem_Weapon.h"
#include "game/combat/WeaponSystem_Weapon_Empty.h"
#include "game/combat/WeaponSystem_Weapon_Punch.h"

namespace heft {

// Throughout this list the text equals the class name. The compiler checks the template argument
// but not the string, so a misspelt or outdated name builds without complaint. A new type needs
// its header above and its own line here.
void RegisterCombatTypes(TypeRegistry& r) {
    r.Add<Enemy>("Enemy");
    r.Add<Enemy_ChasePlayer>("Enemy_ChasePlayer");
    r.Add<Enemy_ChasePoint>("Enemy_ChasePoint");
    r.Add<Enemy_Shooting>("Enemy_Shooting");
    r.Add<Enemy_Bullet>("Enemy_Bullet");
    r.Add<Enemy_Knife>("Enemy_Knife");
    r.Add<Enemy_MoveBetweenTwoPoints>("Enemy_MoveBetweenTwoPoints");
    r.Add<Enemy_WalkAroundPoint>("Enemy_WalkAroundPoint");
    r.Add<Enemy_MeleeEnemyTut>("Enemy_MeleeEnemyTut");
    r.Add<Enemy_Ragdoll>("Enemy_Ragdoll");
    // The two message types here have no included header named after them, so look for their
    // definitions in a shared one.
    r.Add<Enemy_Msg_Death>("Enemy_Msg_Death");
    r.Add<Enemy_Melee_Activated>("Enemy_Melee_Activated");
    r.Add<WeaponSystem_Weapon>("WeaponSystem_Weapon");
    r.Add<WeaponSystem_Weapon_Empty>("WeaponSystem_Weapon_Empty");
    r.Add<WeaponSystem_Weapon_Punch>("WeaponSystem_Weapon_Punch");
    r.Add<WeaponSystem_Manager>("WeaponSystem_Manager");
    r.Add<WeaponSystem_Player>("WeaponSystem_Player");
    r.Add<WeaponSystem_Collider>("WeaponSystem_Collider");
    r.Add<WeaponSystem_Prefab>("WeaponSystem_Prefab");
    // A type without a header of its own name among the includes; its definition arrives through
    // another of them.
    r.Add<WeaponSystem_PopUp_Scenario_Price>("WeaponSystem_PopUp_Scenario_Price");
    r.Add<WeaponSystem_PopUp_Scenario>("WeaponSystem_PopUp_Scenario");
    r.Add<WeaponSystem_PopUp_View>("WeaponSystem_PopUp_View");
    r.Add<WeaponSystem_PopUp_WeaponUI>("WeaponSystem_PopUp_WeaponUI");
    r.Add<WeaponSystem_CoinOrRv>("WeaponSystem_CoinOrRv");
    // These two messages are the ones WeaponSystem_Events listens for, to report weapons shown and
    // taken.
    r.Add<WeaponSystem_Msg_Spawned>("WeaponSystem_Msg_Spawned");
    r.Add<WeaponSystem_Msg_Activated>("WeaponSystem_Msg_Activated");
    r.Add<GameMode_KillAllEnemies_Manager>("GameMode_KillAllEnemies_Manager");
    r.Add<GameMode_KillAllEnemies_Enemy>("GameMode_KillAllEnemies_Enemy");
    r.Add<GameMode_KillAllEnemies_Activator>("GameMode_KillAllEnemies_Activator");
    r.Add<GameMode_KillAllEnemies_TurnOffIfActivated>("GameMode_KillAllEnemies_TurnOffIfActivated");
    r.Add<GameMode_KillAllEnemies_UI>("GameMode_KillAllEnemies_UI");
    // The four messages below match the listeners in GameMode_KillAllEnemies_Events. A fifth
    // outcome would need a line here and, to be reported, a listener there.
    r.Add<GameMode_KillAllEnemies_Msg_Activated>("GameMode_KillAllEnemies_Msg_Activated");
    r.Add<GameMode_KillAllEnemies_Msg_Started>("GameMode_KillAllEnemies_Msg_Started");
    r.Add<GameMode_KillAllEnemies_Msg_Skipped>("GameMode_KillAllEnemies_Msg_Skipped");
    r.Add<GameMode_KillAllEnemies_Msg_Completed>("GameMode_KillAllEnemies_Msg_Completed");
}

}  // namespace heft
