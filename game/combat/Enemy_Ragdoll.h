#pragma once
// The loose parts of an enemy's body. While the enemy lives they ride along with the
// animated figure (no gravity, no contacts); when it dies they fall and collide, so a push
// (Enemy::OnPush, which launches them before the death) sends the body flying.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class Enemy;
class Rigidbody;

class Enemy_Ragdoll final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Enemy_Ragdoll>& t);

    Ref<Enemy> enemy;
    std::vector<Ref<Rigidbody>> bodies;

    void Awake() override;
    void Start() override;

private:
    void Hold(bool held);
    void OnEnemyDied(Enemy* dead);
};

}  // namespace heft
