/*
 * Turns the four bonus-mode messages into design events tagged with the current level's name.
 * Awake hooks the first instance to the bus start, the bus start adds the four listeners, and from
 * then on a message leads straight to GAEvents, whose queue holds the name until its gate opens.
 */
#include "game/analytics/GameMode_KillAllEnemies_Events.h"

#include "game/analytics/GAEvents.h"
#include "game/combat/GameMode_KillAllEnemiesMessages.h"
#include "game/core/Level.h"
#include "game/core/Msg.h"

namespace heft {

SessionStatic<bool> GameMode_KillAllEnemies_Events::initialized{false};

void GameMode_KillAllEnemies_Events::Awake() {
    // The flag is shared by all instances: a second one leaves here, since its own listeners would
    // report every message twice.
    if (initialized) return;
    initialized = true;
    Msg::CustomStart.Add(this, &GameMode_KillAllEnemies_Events::OnBusStarted);
}

void GameMode_KillAllEnemies_Events::OnBusStarted() {
    Msg::AddListener<GameMode_KillAllEnemies_Msg_Activated>(this, &GameMode_KillAllEnemies_Events::OnActivated);
    Msg::AddListener<GameMode_KillAllEnemies_Msg_Started>(this, &GameMode_KillAllEnemies_Events::OnStarted);
    Msg::AddListener<GameMode_KillAllEnemies_Msg_Skipped>(this, &GameMode_KillAllEnemies_Events::OnSkipped);
    Msg::AddListener<GameMode_KillAllEnemies_Msg_Completed>(this, &GameMode_KillAllEnemies_Events::OnCompleted);
}

// The message's fields are not used. With a level named "Forest" the event is
// "Bonus:Activated:Forest".
void GameMode_KillAllEnemies_Events::OnActivated(GameMode_KillAllEnemies_Msg_Activated&) {
    GAEvents::AddDesignEvent({"Bonus:Activated:", Level::LevelNameBuffer()});
}
void GameMode_KillAllEnemies_Events::OnStarted(GameMode_KillAllEnemies_Msg_Started&) {
    GAEvents::AddDesignEvent({"Bonus:Started:", Level::LevelNameBuffer()});
}
void GameMode_KillAllEnemies_Events::OnSkipped(GameMode_KillAllEnemies_Msg_Skipped&) {
    GAEvents::AddDesignEvent({"Bonus:Skipped:", Level::LevelNameBuffer()});
}
// The same pattern as the other three, so a finished bonus run can be told from a started one.
void GameMode_KillAllEnemies_Events::OnCompleted(GameMode_KillAllEnemies_Msg_Completed&) {
    GAEvents::AddDesignEvent({"Bonus:Completed:", Level::LevelNameBuffer()});
}

}  // namespace heft
