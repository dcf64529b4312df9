#pragma once
// The kill-all-enemies bonus level: counts the mode's enemies and their deaths, and
// finishes the level half a second after the last one died. Every end of a bonus run
// reloads at once.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"
#include "game/core/CallbackList.h"

namespace heft {

template <class T>
class TypeBuilder;
struct Game_GameEnded;

class GameMode_KillAllEnemies_Manager final : public Behaviour {
public:
    static void Reflect(TypeBuilder<GameMode_KillAllEnemies_Manager>& t);
    static SessionStatic<Ref<GameMode_KillAllEnemies_Manager>> instance;

    static constexpr float CompleteDelay = 0.5f;

    int enemiesCount = 0;
    bool Activated = false;
    CallbackList<int> OnDeadEnemiesCountChanged;

    int DeadEnemiesCount() const { return deadEnemiesCount; }

    // Without a manager in the scene these do nothing (and GetText gives "").
    static void Activate();
    static void SubscribeEnemy();
    static void EnemyDied();
    static std::string GetText();
    void WonLevel();
    void CompleteLevel();

    void Awake() override;
    void OnDestroy() override;

private:
    void OnGameEnded(Game_GameEnded& m);
    int deadEnemiesCount = 0;
};

}  // namespace heft
