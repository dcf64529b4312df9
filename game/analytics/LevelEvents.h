#pragma once
// Level start, end, time and restart as design events.
#include "engine/core/Behaviour.h"
#include "engine/core/SessionState.h"

namespace heft {

class Message;
struct Game_GameStarted;
struct Game_GameEnded;
struct Event_RestartButtonPressed;

class LevelEvents final : public Behaviour {
public:
    static SessionStatic<bool> initialized;

    void Awake() override;

private:
    void OnBusStarted();
    void OnGameStarted(Game_GameStarted& m);
    void OnGameEnded(Game_GameEnded& m);
    void OnRestart(Event_RestartButtonPressed& m);

    float startTime = 0;
};

}  // namespace heft
