/*
 * Runs a fixed camera point while the player is in the zone. Entering moves the player's camera to
 * CamPoint, records whom to follow and turns Update on; leaving calls HandBack and turns it off.
 * In between, Update moves BasePoint and passes the scene camera to MoveFov, so derived kinds
 * supply only those two steps.
 */
#include "game/player/Camera_FixedPointZone.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "game/player/CameraController.h"
#include "game/player/Player.h"
#include "game/player/PlayerCamera.h"

namespace heft {

void Camera_FixedPointZone::Reflect(TypeBuilder<Camera_FixedPointZone>& t) {
    t.Base<Camera_ChangeCamera>()
        .Field("CamPoint", &Camera_FixedPointZone::CamPoint)
        .Field("BasePoint", &Camera_FixedPointZone::BasePoint)
        .Field("MoveBasePoint", &Camera_FixedPointZone::MoveBasePoint)
        .Field("ChangeFOV", &Camera_FixedPointZone::ChangeFOV)
        .Field("TargetFOV", &Camera_FixedPointZone::TargetFOV)
        .Field("FollowTransform", &Camera_FixedPointZone::FollowTransform);
}

void Camera_FixedPointZone::OnChangeTo(Player& player) {
    if (PlayerCamera* c = player.camController.Get()) c->TransitionToFixedPoint(CamPoint.Get());
    // Overwrites any value set in the level: the target is whichever player entered last.
    FollowTransform = Ref<Transform>(player.transform());
    activated_ = true;
}

void Camera_FixedPointZone::OnChangeBack(Player& player) {
    if (PlayerCamera* c = player.camController.Get()) HandBack(*c);
    activated_ = false;
}

void Camera_FixedPointZone::Update() {
    if (!activated_) return;
    const float dt = Time::deltaTime();
    if (MoveBasePoint)
        if (Transform* base = BasePoint.Get())
            if (const Transform* target = FollowTransform.Get())
                base->SetPosition(Vector3::MoveTowards(base->position(), target->position(), BasePointSpeed * dt));
    // Comes after the base point step, so the drift works with ChangeFOV off.
    if (!ChangeFOV) return;
    Camera* camera = nullptr;
    if (CameraController* cc = CameraController::instance.Get()) camera = cc->gameObject()->GetComponent<Camera>();
    // Used when there is no CameraController or its object carries no Camera.
    if (!camera) camera = Camera::main();
    if (camera) MoveFov(*camera, dt);
}

}  // namespace heft
