#include "game/player/Camera_ChangeCameraToFixedCar.h"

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

void Camera_ChangeCameraToFixedCar::Reflect(TypeBuilder<Camera_ChangeCameraToFixedCar>& t) {
    t.Base<Camera_ChangeCamera>()
        .Field("CamPoint", &Camera_ChangeCameraToFixedCar::CamPoint)
        .Field("BasePoint", &Camera_ChangeCameraToFixedCar::BasePoint)
        .Field("MoveBasePoint", &Camera_ChangeCameraToFixedCar::MoveBasePoint)
        .Field("ChangeFOV", &Camera_ChangeCameraToFixedCar::ChangeFOV)
        .Field("TargetFOV", &Camera_ChangeCameraToFixedCar::TargetFOV)
        .Field("FollowTransform", &Camera_ChangeCameraToFixedCar::FollowTransform);
}

void Camera_ChangeCameraToFixedCar::OnChangeTo(Player& player) {
    if (PlayerCamera* c = player.camController.Get()) c->TransitionToFixedPoint(CamPoint.Get());
    FollowTransform = Ref<Transform>(player.transform());
    activated_ = true;
}

void Camera_ChangeCameraToFixedCar::OnChangeBack(Player& player) {
    if (PlayerCamera* c = player.camController.Get()) c->SetState(&c->carCam);
    activated_ = false;
}

void Camera_ChangeCameraToFixedCar::Update() {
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
    if (camera) camera->fieldOfView = Mathf::MoveTowards(camera->fieldOfView, TargetFOV, FovSpeed * dt);
}

}  // namespace heft
