/*
 * Keeps the tally of a kill-all-enemies level behind static calls that reach the live manager
 * through one session-wide reference. Enemies raise the total, activation opens the counting of
 * deaths, and the death that makes the two counts equal schedules the completion messages.
 */
#include "game/combat/GameMode_KillAllEnemies_Manager.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/combat/GameMode_KillAllEnemiesMessages.h"
#include "game/core/GameMessages.h"
#include "game/core/Msg.h"
#include "game/player/PlayerMessages.h"

namespace heft {

SessionStatic<Ref<GameMode_KillAllEnemies_Manager>> GameMode_KillAllEnemies_Manager::instance;

void GameMode_KillAllEnemies_Manager::Reflect(TypeBuilder<GameMode_KillAllEnemies_Manager>& t) {
    t.Base<Behaviour>().Field("enemiesCount", &GameMode_KillAllEnemies_Manager::enemiesCount);
}

void GameMode_KillAllEnemies_Manager::Awake() {
    instance = Ref<GameMode_KillAllEnemies_Manager>(this);
    OnDeadEnemiesCountChanged.Reserve();  // the mode's UI listens only once the mode starts
}
void GameMode_KillAllEnemies_Manager::OnDestroy() {
    // Clears the reference only while it still points here, so a manager destroyed after its
    // successor's Awake doesn't unregister the successor.
    if (instance.Get() == this) instance = Ref<GameMode_KillAllEnemies_Manager>();
}

void GameMode_KillAllEnemies_Manager::Activate() {
    GameMode_KillAllEnemies_Manager* m = instance.Get();
    if (!m) return;
    Msg::Queue<GameMode_KillAllEnemies_Msg_Activated>();
    m->Activated = true;
    // Subscribed only on activation, so the end of an ordinary level doesn't ask for this restart.
    Msg::AddListener<Game_GameEnded>(m, &GameMode_KillAllEnemies_Manager::OnGameEnded);
}

void GameMode_KillAllEnemies_Manager::OnGameEnded(Game_GameEnded&) { Msg::Queue<Game_RestartGame>(); }

void GameMode_KillAllEnemies_Manager::SubscribeEnemy() {
    if (GameMode_KillAllEnemies_Manager* m = instance.Get()) ++m->enemiesCount;
}

void GameMode_KillAllEnemies_Manager::EnemyDied() {
    GameMode_KillAllEnemies_Manager* m = instance.Get();
    if (!m || !m->Activated) return;
    ++m->deadEnemiesCount;
    // Listeners hear the new count before the win test: with 5 enemies the counter already reads
    // 5/5 when the delayed completion is scheduled.
    m->OnDeadEnemiesCountChanged.Invoke(m->deadEnemiesCount);
    if (m->deadEnemiesCount == m->enemiesCount) m->WonLevel();  // once, not again for later deaths
}

std::string GameMode_KillAllEnemies_Manager::GetText() {
    GameMode_KillAllEnemies_Manager* m = instance.Get();
    return m ? std::to_string(m->deadEnemiesCount) + "/" + std::to_string(m->enemiesCount) : std::string();
}

void GameMode_KillAllEnemies_Manager::WonLevel() { Invoke(&GameMode_KillAllEnemies_Manager::CompleteLevel, CompleteDelay); }

void GameMode_KillAllEnemies_Manager::CompleteLevel() {
    Msg::Queue<GameMode_KillAllEnemies_Msg_Completed>();
    Msg::Queue<Player_Msg_FinishLine>();
}

}  // namespace heft
