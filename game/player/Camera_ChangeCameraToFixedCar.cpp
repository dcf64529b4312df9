/*
 * Supplies the base zone's two open steps: a switch to the carCam state on leaving, and a
 * constant-speed field of view.
 */
#include "game/player/Camera_ChangeCameraToFixedCar.h"

#include "engine/math/Mathf.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "game/player/PlayerCamera.h"

namespace heft {

void Camera_ChangeCameraToFixedCar::Reflect(TypeBuilder<Camera_ChangeCameraToFixedCar>& t) {
    t.Base<Camera_FixedPointZone>();
}

void Camera_ChangeCameraToFixedCar::HandBack(PlayerCamera& camera) {
    camera.SetState(&camera.carCam);
}

void Camera_ChangeCameraToFixedCar::MoveFov(Camera& camera, float dt) {
    // At dt 0.02 this moves at most 0.4 degrees and stops exactly at TargetFOV.
    camera.fieldOfView = Mathf::MoveTowards(camera.fieldOfView, TargetFOV, FovSpeed * dt);
}

}  // namespace heft
