#include "game/combat/CombatTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/combat/Enemy.h"
#include "game/combat/EnemyMessages.h"
#include "game/combat/Enemy_Bullet.h"
#include "game/combat/Enemy_ChasePlayer.h"
#include "game/combat/Enemy_ChasePoint.h"
#include "game/combat/Enemy_Knife.h"
#include "game/combat/Enemy_MeleeEnemyTut.h"
#include "game/combat/Enemy_MoveBetweenTwoPoints.h"
#include "game/combat/Enemy_Shooting.h"
#include "game/combat/Enemy_WalkAroundPoint.h"

namespace heft {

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
    r.Add<Enemy_Msg_Death>("Enemy_Msg_Death");
    r.Add<Enemy_Melee_Activated>("Enemy_Melee_Activated");
}

}  // namespace heft
