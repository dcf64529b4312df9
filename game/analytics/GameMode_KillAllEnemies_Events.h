/*
 * Declares the component that listens for the bonus mode's messages and reports them as design
 * events.
 */
#pragma once
// The bonus mode's offers and runs: "Bonus:<Activated|Started|Skipped|Completed>:<level>".
#include "engine/core/Behaviour.h"
#include "engine/core/SessionState.h"

namespace heft {

// Forward declarations are enough, as the handlers take references; the .cpp includes the full
// types.
struct GameMode_KillAllEnemies_Msg_Activated;
struct GameMode_KillAllEnemies_Msg_Started;
struct GameMode_KillAllEnemies_Msg_Skipped;
struct GameMode_KillAllEnemies_Msg_Completed;

class GameMode_KillAllEnemies_Events final : public Behaviour {
public:
    // Set by the first Awake, so one instance subscribes.
    static SessionStatic<bool> initialized;

    void Awake() override;

private:
    void OnBusStarted();
    void OnActivated(GameMode_KillAllEnemies_Msg_Activated& m);
    void OnStarted(GameMode_KillAllEnemies_Msg_Started& m);
    void OnSkipped(GameMode_KillAllEnemies_Msg_Skipped& m);
    void OnCompleted(GameMode_KillAllEnemies_Msg_Completed& m);
};

}  // namespace heft
