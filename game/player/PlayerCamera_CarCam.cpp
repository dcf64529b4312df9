/*
 * Eases the follow point towards cameraPoint in position and rotation while the car state runs.
 * The smoothing factors are themselves eased from StartFactor to their configured values, so the
 * chase settles gradually after a switch.
 */
#include "game/player/PlayerCamera_CarCam.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/QuaternionExtensions.h"
#include "engine/reflect/TypeBuilder.h"

namespace heft {

void PlayerCamera_CarCam::Reflect(TypeBuilder<PlayerCamera_CarCam>& t) {
    t.Field("cameraPoint", &PlayerCamera_CarCam::cameraPoint)
        .Field("MoveSpeed", &PlayerCamera_CarCam::MoveSpeed)
        .Field("RotationSpeed", &PlayerCamera_CarCam::RotationSpeed);
}

void PlayerCamera_CarCam::StateStarted() {
    speedVel_ = rotVel_ = 0.0f;
    targetMoveSpeed_ = targetRotationSpeed_ = StartFactor;
}

void PlayerCamera_CarCam::FrameUpdate() {
    const float dt = Time::deltaTime();
    targetMoveSpeed_ = Mathf::SmoothDamp(targetMoveSpeed_, MoveSpeed, speedVel_, FactorSmoothTime, dt);
    targetRotationSpeed_ = Mathf::SmoothDamp(targetRotationSpeed_, RotationSpeed, rotVel_, FactorSmoothTime, dt);
    Transform* fp = followPoint();
    const Transform* target = cameraPoint.Get();
    if (!fp || !target) return;
    // The factor times dt is the smoothing time, so a larger MoveSpeed makes a slower chase: a
    // factor of 10 at a 0.02 s frame gives 0.2 s.
    fp->SetPosition(Vector3::SmoothDamp(fp->position(), target->position(), MoveVel_, targetMoveSpeed_ * dt, dt));
    fp->SetRotation(QuaternionExtensions::SmoothDamp(fp->rotation(), target->rotation(), RotVel_,
                                                     targetRotationSpeed_ * dt, dt));
}

}  // namespace heft
