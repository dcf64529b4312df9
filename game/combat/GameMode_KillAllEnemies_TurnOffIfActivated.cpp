/*
 * Subscribes in Start to the message the manager queues on activation, and deactivates its own
 * game object when it arrives. Until then the object is left as it is, so a level without the mode
 * keeps it.
 */
#include "game/combat/GameMode_KillAllEnemies_TurnOffIfActivated.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/combat/GameMode_KillAllEnemiesMessages.h"
#include "game/core/Msg.h"

namespace heft {

void GameMode_KillAllEnemies_TurnOffIfActivated::Reflect(TypeBuilder<GameMode_KillAllEnemies_TurnOffIfActivated>& t) {
    t.Base<Behaviour>();
}

void GameMode_KillAllEnemies_TurnOffIfActivated::Start() {
    Msg::AddListener<GameMode_KillAllEnemies_Msg_Activated>(this, &GameMode_KillAllEnemies_TurnOffIfActivated::OnActivated);
}

void GameMode_KillAllEnemies_TurnOffIfActivated::OnActivated(GameMode_KillAllEnemies_Msg_Activated&) {
    gameObject()->SetActive(false);
}

}  // namespace heft
