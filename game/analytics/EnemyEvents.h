#pragma once
// Enemy kills, numbered within the scene: "Enemy:Killed:<level>-<n>".
#include "engine/core/Behaviour.h"
#include "engine/core/SessionState.h"

namespace heft {

struct Enemy_Msg_Death;

class EnemyEvents final : public Behaviour {
public:
    static SessionStatic<bool> initialized;

    void Awake() override;

private:
    void OnBusStarted();
    void OnEnemyDeath(Enemy_Msg_Death& m);
    int DeadEnemies = 0;
};

}  // namespace heft
