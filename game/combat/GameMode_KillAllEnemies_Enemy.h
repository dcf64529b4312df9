#pragma once
// Makes its enemy one of the bonus mode's: counted at the start, its death counted.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class Enemy;

class GameMode_KillAllEnemies_Enemy final : public Behaviour {
public:
    static void Reflect(TypeBuilder<GameMode_KillAllEnemies_Enemy>& t);
    Ref<Enemy> enemy;
    void Start() override;

private:
    void OnEnemyDied(Enemy* e);
};

}  // namespace heft
