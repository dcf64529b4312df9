/*
 * Counts enemy deaths and sends one design event for each, with the level name and the number
 * reached so far.
 */
#include "game/analytics/EnemyEvents.h"

#include <string>

#include "game/analytics/GAEvents.h"
#include "game/combat/EnemyMessages.h"
#include "game/core/Level.h"
#include "game/core/Msg.h"
#include "game/utility/NumberText.h"

namespace heft {

SessionStatic<bool> EnemyEvents::initialized{false};

void EnemyEvents::Awake() {
    if (initialized) return;
    initialized = true;
    Msg::CustomStart.Add(this, &EnemyEvents::OnBusStarted);
}

void EnemyEvents::OnBusStarted() {
    // A new bus restarts the numbering, so its first kill is sent as 1.
    DeadEnemies = 0;
    Msg::AddListener<Enemy_Msg_Death>(this, &EnemyEvents::OnEnemyDeath);
}

void EnemyEvents::OnEnemyDeath(Enemy_Msg_Death&) {
    ++DeadEnemies;
    GAEvents::AddDesignEvent({"Enemy:Killed:", Level::LevelNameBuffer(), "-", NumberChars(DeadEnemies).view()});
}

}  // namespace heft
