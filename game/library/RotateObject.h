#pragma once
// Spins its object about its own axes at a steady rate (coins, pick-ups, fans).
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace heft {

template <class T>
class TypeBuilder;

class RotateObject final : public Behaviour {
public:
    static void Reflect(TypeBuilder<RotateObject>& t);

    Vector3 Speed{0, 2, 0};  // degrees per second about x, y, z
    bool RotateFromStart = true;

    void Update() override;

private:
    bool right_ = true;  // never cleared: the turn is always the negated speed
};

// Turns by a fixed amount every frame (per frame, not per second).
class Rotator final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Rotator>& t);

    Vector3 rotate;

    void Update() override;
};

}  // namespace heft
