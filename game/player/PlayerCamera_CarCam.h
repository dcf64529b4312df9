#pragma once
// The camera on a vehicle: eases to cameraPoint every frame. It starts very sluggish
// (smoothing factors 200) and reaches MoveSpeed/RotationSpeed within a fraction of a
// second, so the switch onto the vehicle does not snap.
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/player/PlayerCamera_Base.h"

namespace heft {

template <class T>
class TypeBuilder;

class PlayerCamera_CarCam final : public PlayerCamera_Base {
public:
    static void Reflect(TypeBuilder<PlayerCamera_CarCam>& t);

    static constexpr float StartFactor = 200.0f;
    static constexpr float FactorSmoothTime = 0.1f;  // seconds

    Ref<Transform> cameraPoint;
    float MoveSpeed = 5.0f;      // smoothing time in frame steps
    float RotationSpeed = 5.0f;

    void StateStarted() override;
    void FrameUpdate() override;

    float targetMoveSpeed() const { return targetMoveSpeed_; }
    float targetRotationSpeed() const { return targetRotationSpeed_; }

private:
    Vector3 MoveVel_;
    Quaternion RotVel_{0, 0, 0, 0};
    float speedVel_ = 0.0f;
    float rotVel_ = 0.0f;
    float targetMoveSpeed_ = StartFactor;
    float targetRotationSpeed_ = StartFactor;
};

}  // namespace heft
