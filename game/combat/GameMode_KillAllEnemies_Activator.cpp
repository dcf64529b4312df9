/*
 * Switches the kill-all-enemies mode on when its object starts, by one static call that does
 * nothing if no manager is registered.
 */
#include "game/combat/GameMode_KillAllEnemies_Activator.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/combat/GameMode_KillAllEnemies_Manager.h"

namespace heft {

void GameMode_KillAllEnemies_Activator::Reflect(TypeBuilder<GameMode_KillAllEnemies_Activator>& t) { t.Base<Behaviour>(); }

void GameMode_KillAllEnemies_Activator::Start() { GameMode_KillAllEnemies_Manager::Activate(); }

}  // namespace heft
