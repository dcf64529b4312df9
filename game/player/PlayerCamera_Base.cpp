/*
 * Gives the camera states their shared lookups: the host, the follow point and the scene's camera.
 */
#include "game/player/PlayerCamera_Base.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/player/CameraController.h"
#include "game/player/Player.h"
#include "game/player/PlayerCamera.h"

namespace heft {

void PlayerCamera_Base::OnInitialize(Player* owner) {
    if (!cam && owner) cam = owner->camController;
}

Transform* PlayerCamera_Base::followPoint() {
    // Kept after the first success; while the host is missing or has no point, each call tries
    // again and the result is null.
    if (!CameraFollowPoint)
        if (PlayerCamera* host = cam.Get()) CameraFollowPoint = host->CameraFollowPoint;
    return CameraFollowPoint.Get();
}

Camera* PlayerCamera_Base::SceneCamera() {
    if (CameraController* c = CameraController::instance.Get())
        if (Camera* camera = c->gameObject()->GetComponent<Camera>()) return camera;
    return Camera::main();
}

}  // namespace heft
