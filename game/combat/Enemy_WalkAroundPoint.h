#pragma once
// A rotating point carrying enemies parented to it round in a circle. Listening to their
// deaths, it switches itself off once every carried enemy is dead.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class Enemy;

class Enemy_WalkAroundPoint final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Enemy_WalkAroundPoint>& t);

    float rotationSpeed = 45.0f;  // degrees per second
    std::vector<Ref<Enemy>> enemiesRotating;

    void Start() override;
    void Update() override;
    void StartMoving() { activated = true; }
    void ListenToEnemiesDeath();

private:
    void EnemyDiedHandler(Enemy* e);
    bool activated = false;
};

}  // namespace heft
