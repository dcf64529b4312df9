/*
 * Eases the follow point and the field of view toward targets chosen by the body size.
 * StateStarted reparents the point, takes its current local pose as the fallback target and
 * subscribes OnSizeChanged, which recomputes the targets; PhysicsUpdate then moves toward them.
 * StateEnded drops the subscription, so every start has to be paired with an end.
 */
#include "game/player/PlayerCamera_Normal.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/QuaternionExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "game/player/Player.h"
#include "game/player/PlayerCamera.h"
#include "game/player/PlayerSlider.h"
#include "game/player/SizeBlend.h"

namespace heft {

void PlayerCamera_Normal::Reflect(TypeBuilder<PlayerCamera_Normal>& t) {
    t.Field("CameraMinPoint", &PlayerCamera_Normal::CameraMinPoint)
        .Field("CameraMiddlePoint", &PlayerCamera_Normal::CameraMiddlePoint)
        .Field("CameraMaxPoint", &PlayerCamera_Normal::CameraMaxPoint)
        .Field("PosSpeed", &PlayerCamera_Normal::PosSpeed)
        .Field("RotSpeed", &PlayerCamera_Normal::RotSpeed)
        .Field("MinFOV", &PlayerCamera_Normal::MinFOV)
        .Field("MidFOV", &PlayerCamera_Normal::MidFOV)
        .Field("MaxFOV", &PlayerCamera_Normal::MaxFOV);
}

PlayerSlider* PlayerCamera_Normal::slider() const {
    return player ? player->slider.Get() : nullptr;
}

void PlayerCamera_Normal::StateStarted() {
    if (Transform* fp = followPoint()) {
        if (PlayerCamera* host = cam.Get())
            if (Transform* parent = host->CameraFollowPointParent.Get()) fp->SetParent(parent, true);
        // Without pose points the follow point stays where it is now.
        targetPosition_ = fp->localPosition();
        targetRotation_ = fp->localRotation();
    }
    // Begins at the lens value in use now, so the field of view eases from there instead of
    // jumping to an older CurrentFOV_.
    if (Camera* c = SceneCamera()) CurrentFOV_ = c->fieldOfView;
    if (PlayerSlider* s = slider()) {
        s->OnSliderChanged.Add(this, &PlayerCamera_Normal::OnSizeChanged);
        // Keeps the slider that was subscribed to, so StateEnded unsubscribes from that same one
        // even if the player's slider has changed since.
        subscribed_ = Ref<PlayerSlider>(s);
        // Sets the targets for the present size at once rather than waiting for the next event.
        OnSizeChanged(s->GetValue());
    } else {
        OnSizeChanged(0.5f);
    }
}

void PlayerCamera_Normal::StateEnded() {
    if (PlayerSlider* s = subscribed_.Get()) s->OnSliderChanged.Remove(this, &PlayerCamera_Normal::OnSizeChanged);
    subscribed_ = {};
}

void PlayerCamera_Normal::OnSizeChanged(float t) {
    const Transform* lo = CameraMinPoint.Get();
    const Transform* mid = CameraMiddlePoint.Get();
    const Transform* hi = CameraMaxPoint.Get();
    // Set ahead of the pose check, so the field of view follows the size even when a pose point is
    // missing.
    TargetFOV_ = SizeBlend(MinFOV, MidFOV, MaxFOV, t);
    if (!lo || !mid || !hi) return;  // no pose data: the follow point keeps its place
    targetPosition_ = SizeBlend(lo->localPosition(), mid->localPosition(), hi->localPosition(), t);
    // The points' Euler angles as the engine reports them (0..360), blended as numbers.
    targetRotation_ = Quaternion::Euler(SizeBlend(lo->localEulerAngles(), mid->localEulerAngles(),
                                                  hi->localEulerAngles(), t));
}

void PlayerCamera_Normal::PhysicsUpdate() {
    const float step = Time::fixedDeltaTime();
    if (Transform* fp = followPoint()) {
        // PosSpeed 5 at a step of 0.02 s is a smoothing time of 0.1 s; posVel_ carries the
        // velocity between calls.
        fp->SetLocalPosition(Vector3::SmoothDamp(fp->localPosition(), targetPosition_, posVel_, PosSpeed * step, step));
        fp->SetLocalRotation(
            QuaternionExtensions::SmoothDamp(fp->localRotation(), targetRotation_, rotVel_, RotSpeed * step, step));
    }
    const float dt = Time::deltaTime();
    CurrentFOV_ = Mathf::SmoothDamp(CurrentFOV_, TargetFOV_, dampVel_, FovSmoothSteps * dt, dt);
    if (Camera* c = SceneCamera()) c->fieldOfView = CurrentFOV_;
}

}  // namespace heft
