#pragma once
// The melee-enemy lesson: shortly after the first chaser notices the player, the game
// stops and the size tutorial asks the player to grow; when it is done, time runs again.
#include "engine/core/Behaviour.h"
#include "engine/data/Event.h"

namespace heft {

template <class T>
class TypeBuilder;
struct Enemy_Melee_Activated;

class Enemy_MeleeEnemyTut final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Enemy_MeleeEnemyTut>& t);

    static constexpr float StopDelay = 1.1f;

    Event<> OnSlowTime;
    Event<> onResetTime;

    bool IsActivated() const { return activated; }

    void Start() override;
    void StopTime();
    void OnFinishHandler();

private:
    void OnMeleeActivated(Enemy_Melee_Activated& m);
    bool activated = false;
};

}  // namespace heft
