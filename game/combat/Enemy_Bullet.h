#pragma once
// A bullet flying in a straight line. It kills the player it reaches and is gone after
// entering any trigger, so it never passes through trigger zones.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace heft {

template <class T>
class TypeBuilder;
class Collider;

class Enemy_Bullet final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Enemy_Bullet>& t);

    Vector3 MoveDirection;
    float Speed = 0.8f;

    void Update() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace heft
