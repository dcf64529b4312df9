#include "game/player/Camera_ChangeCameraToFixed.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "game/player/CameraController.h"
#include "game/player/Player.h"
#include "game/player/PlayerCamera.h"

namespace heft {

void Camera_ChangeCameraToFixed::Reflect(TypeBuilder<Camera_ChangeCameraToFixed>& t) {
    t.Base<Camera_ChangeCamera>()
        .Field("CamPoint", &Camera_ChangeCameraToFixed::CamPoint)
        .Field("BasePoint", &Camera_ChangeCameraToFixed::BasePoint)
        .Field("MoveBasePoint", &Camera_ChangeCameraToFixed::MoveBasePoint)
        .Field("ChangeFOV", &Camera_ChangeCameraToFixed::ChangeFOV)
        .Field("TargetFOV", &Camera_ChangeCameraToFixed::TargetFOV)
        .Field("FollowTransform", &Camera_ChangeCameraToFixed::FollowTransform);
}

void Camera_ChangeCameraToFixed::OnChangeTo(Player& player) {
    if (PlayerCamera* c = player.camController.Get()) c->TransitionToFixedPoint(CamPoint.Get());
    FollowTransform = Ref<Transform>(player.transform());
    activated_ = true;
}

void Camera_ChangeCameraToFixed::OnChangeBack(Player& player) {
    if (PlayerCamera* c = player.camController.Get()) c->ResetToNormal();
    activated_ = false;
}

void Camera_ChangeCameraToFixed::Update() {
    if (!activated_) return;
    const float dt = Time::deltaTime();
    if (MoveBasePoint)
        if (Transform* base = BasePoint.Get())
            if (const Transform* target = FollowTransform.Get())
                base->SetPosition(Vector3::MoveTowards(base->position(), target->position(), BasePointSpeed * dt));
    if (!ChangeFOV) return;
    Camera* camera = nullptr;
    if (CameraController* cc = CameraController::instance.Get()) camera = cc->gameObject()->GetComponent<Camera>();
    if (!camera) camera = Camera::main();
    if (camera) camera->fieldOfView = Mathf::SmoothDamp(camera->fieldOfView, TargetFOV, dampVel_, FovSmoothSteps * dt, dt);
}

}  // namespace heft
