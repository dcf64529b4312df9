/*
 * Registers the camera states, their host, the scene camera's controller and the camera change
 * components with the type registry, each under a string equal to its class name.
 */
#include "engine/reflect/TypeRegistry.h"
#include "game/player/CameraController.h"
#include "game/player/Camera_ChangeCamera.h"
#include "game/player/Camera_ChangeCameraToFixed.h"
#include "game/player/Camera_ChangeCameraToFixedCar.h"
#include "game/player/Camera_FixedPointZone.h"
#include "game/player/PlayerCamera.h"
#include "game/player/PlayerTypes.h"

namespace heft {

// PlayerCamera reflects its states as fields, so the three state types are registered along with
// it. A new state class held there needs its own line, with the name spelled exactly like the
// class.
void RegisterPlayerCameraTypes(TypeRegistry& r) {
    r.Add<PlayerCamera_Normal>("PlayerCamera_Normal");
    r.Add<PlayerCamera_FixedPoint>("PlayerCamera_FixedPoint");
    r.Add<PlayerCamera_CarCam>("PlayerCamera_CarCam");
    r.Add<PlayerCamera>("PlayerCamera");
    r.Add<CameraController>("CameraController");
    r.Add<Camera_ChangeCamera>("Camera_ChangeCamera");
    r.Add<Camera_FixedPointZone>("Camera_FixedPointZone");
    r.Add<Camera_ChangeCameraToFixed>("Camera_ChangeCameraToFixed");
    r.Add<Camera_ChangeCameraToFixedCar>("Camera_ChangeCameraToFixedCar");
    r.Add<Camera_ChangeCloseUpToThird>("Camera_ChangeCloseUpToThird");
    r.Add<Camera_ChangeTopCloseUpToThird>("Camera_ChangeTopCloseUpToThird");
    r.Add<Camera_ChangeToThird>("Camera_ChangeToThird");
}

}  // namespace heft
