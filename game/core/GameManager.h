#pragma once
// One run of one level: turns start and end requests into announcements, and performs
// the restart (interstitial, checkpoints, level advance, reload of the level scene).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"
#include "game/core/GameMessages.h"

namespace heft {

template <class T>
class TypeBuilder;

class GameManager final : public Behaviour {
public:
    static void Reflect(TypeBuilder<GameManager>& t);
    static SessionStatic<Ref<GameManager>> instance;

    bool gameStarted = false;
    bool gameEnded = false;
    int LevelScene = 1;

    // The stored "CurrentLevel" (from 1); no cached copy.
    static int CurrentLevel();
    static void SetCurrentLevel(int level);

    void StartGame(Message& message);
    void EndGame(Game_EndGame& message);
    void RestartGame(Message& message);
    void OnRestartButton(Message& message);
    void OnSkipGame(Message& message);
    void OnSelectLevel(Game_LevelSelected& message);
    void OnRestartGame(bool attempted, bool shown);

    bool shouldIncreaseLevelForTests() const { return shouldIncreaseLevel; }
    bool reloading() const { return reloading_; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool shouldIncreaseLevel = false;
    // A second restart while the scene is already reloading would advance the level twice.
    bool reloading_ = false;
    bool restartRequested_ = false;
};

}  // namespace heft
