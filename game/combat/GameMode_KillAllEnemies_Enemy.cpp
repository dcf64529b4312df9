/*
 * Ties one enemy to the mode's manager: Start adds one to the total and hooks the enemy's death
 * callback, and the handler passes each such death on to the manager's count.
 */
#include "game/combat/GameMode_KillAllEnemies_Enemy.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/combat/Enemy.h"
#include "game/combat/GameMode_KillAllEnemies_Manager.h"

namespace heft {

void GameMode_KillAllEnemies_Enemy::Reflect(TypeBuilder<GameMode_KillAllEnemies_Enemy>& t) {
    t.Base<Behaviour>().Field("enemy", &GameMode_KillAllEnemies_Enemy::enemy);
}

void GameMode_KillAllEnemies_Enemy::Start() {
    GameMode_KillAllEnemies_Manager::SubscribeEnemy();
    if (Enemy* e = enemy.Get()) e->AddOnDie(this, &GameMode_KillAllEnemies_Enemy::OnEnemyDied);
}

void GameMode_KillAllEnemies_Enemy::OnEnemyDied(Enemy*) { GameMode_KillAllEnemies_Manager::EnemyDied(); }

}  // namespace heft
