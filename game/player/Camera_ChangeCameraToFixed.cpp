/*
 * Supplies the two steps the base zone leaves open: a reset to the normal camera on leaving, and a
 * damped field of view.
 */
#include "game/player/Camera_ChangeCameraToFixed.h"

#include "engine/math/Mathf.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "game/player/PlayerCamera.h"

namespace heft {

void Camera_ChangeCameraToFixed::Reflect(TypeBuilder<Camera_ChangeCameraToFixed>& t) {
    t.Base<Camera_FixedPointZone>();
}

void Camera_ChangeCameraToFixed::HandBack(PlayerCamera& camera) {
    camera.ResetToNormal();
}

void Camera_ChangeCameraToFixed::MoveFov(Camera& camera, float dt) {
    // At dt 0.02 the smoothing time is 0.2 s; dampVel_ carries the speed between frames.
    camera.fieldOfView = Mathf::SmoothDamp(camera.fieldOfView, TargetFOV, dampVel_, FovSmoothSteps * dt, dt);
}

}  // namespace heft
