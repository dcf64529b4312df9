#pragma once
// Holds the camera at a point of the level: the follow point leaves the character and
// eases to FixedPoint in world space.
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/player/PlayerCamera_Base.h"

namespace heft {

template <class T>
class TypeBuilder;

class PlayerCamera_FixedPoint final : public PlayerCamera_Base {
public:
    static void Reflect(TypeBuilder<PlayerCamera_FixedPoint>& t);

    Ref<Transform> FixedPoint;
    float MoveSpeed = 10.0f;      // smoothing time in fixed steps
    float RotationSpeed = 10.0f;

    void StateStarted() override;
    void StateEnded() override {}
    void PhysicsUpdate() override;

private:
    Vector3 MoveVel_;
    Quaternion RotVel_{0, 0, 0, 0};
};

}  // namespace heft
