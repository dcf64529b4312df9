#pragma once
// The steering tutorial: moves the hand picture along a figure of eight, sideways and
// forward, the two ways the joystick steers.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace heft {

template <class T>
class TypeBuilder;
class Transform;

class MovementFTUE final : public Behaviour {
public:
    static void Reflect(TypeBuilder<MovementFTUE>& t);

    Ref<Transform> objectToMove;
    float XSize = 200.0f;
    float YSize = 100.0f;
    float speed = 3.0f;

    // The hand's local position at time t.
    Vector3 PositionAt(float t) const;

    void Update() override;
};

}  // namespace heft
