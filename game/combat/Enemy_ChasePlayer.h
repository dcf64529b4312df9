#pragma once
// A melee chaser on the level's navigation mesh. It notices the player within ChaseRange,
// runs at them and, within StabDistance, stabs (arming its knife) or stomps a small player;
// after an attack it pauses for two seconds and has to notice the player again. A player
// bigger than RunValue scares it away.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class Enemy;
class Enemy_Knife;
class NavMeshAgent;

class Enemy_ChasePlayer final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Enemy_ChasePlayer>& t);

    static constexpr float ChaseSpeed = 2.0f;
    static constexpr float FleeSpeed = 1.5f;
    static constexpr float AttackPause = 2.0f;

    Ref<Enemy> enemy;
    Ref<NavMeshAgent> agent;
    Ref<Enemy_Knife> knife;
    float ChaseRange = 6.0f;
    float StabDistance = 1.0f;
    float RunValue = 0.8f;
    float StompValue = 0.2f;
    float Distance = 0.5f;

    bool ShouldMove() const { return shouldMove; }
    bool IsActivated() const { return activated; }
    float MoveCooldown() const { return moveCooldown; }

    void Start() override;
    void Update() override;

private:
    void OnEnemyDied(Enemy* e);
    bool shouldMove = false;
    float moveCooldown = 0.0f;
    bool activated = false;
};

}  // namespace heft
