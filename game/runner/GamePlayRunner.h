#pragma once
// A runner that waits for the game to start, then moves along the track each physics
// step (or each frame) until the track's end, where it stays.
#include "game/runner/Runner.h"

namespace heft {

struct Game_GameStarted;

enum class UpdateType { Update = 0, FixedUpdate = 1 };

class GamePlayRunner : public Runner {
public:
    static void Reflect(TypeBuilder<GamePlayRunner>& t);

    UpdateType updateType = UpdateType::FixedUpdate;
    bool gameStarted = false;

    void GameStarted();
    void OnGameStartedMsg(Game_GameStarted& m);

    void Update() override;
    void FixedUpdate() override;

protected:
    void OnStart() override;
    virtual void OnGameStarted() {}
    virtual void OnFixedUpdate() { MoveOnPath(1.0f); }
    virtual void OnUpdate() { MoveOnPath(1.0f); }
};

// Starts at once, without waiting for the game: for trying a track out.
class TestRunner final : public GamePlayRunner {
public:
    static void Reflect(TypeBuilder<TestRunner>& t);

protected:
    void OnStart() override;
};

}  // namespace heft
