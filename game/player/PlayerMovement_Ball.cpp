/*
 * Turns the joystick into torque on the ball's body and keeps the character's transforms on its
 * seat. The size slider feeds OnSliderChanged, which stores the torque strength in targetSpeed_,
 * and each physics step reads it from there. A step does nothing until initialized is set and ball
 * resolves, which SetData arranges in one call.
 */
#include "game/player/PlayerMovement_Ball.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/Player.h"
#include "game/player/PlayerAnimator.h"
#include "game/player/PlayerSlider.h"

namespace heft {

void PlayerMovement_Ball::Reflect(TypeBuilder<PlayerMovement_Ball>& t) {
    t.Field("minSpeed", &PlayerMovement_Ball::minSpeed)
        .Field("maxSpeed", &PlayerMovement_Ball::maxSpeed)
        .Field("ball", &PlayerMovement_Ball::ball)
        .Field("yOffset", &PlayerMovement_Ball::yOffset);
}

void PlayerMovement_Ball::SetData(Rigidbody* ballBody, Transform* seat) {
    ball = Ref<Rigidbody>(ballBody);
    yOffset = Ref<Transform>(seat);
    initialized = true;
}

void PlayerMovement_Ball::StateStarted() {
    if (PlayerSlider* s = player ? player->slider.Get() : nullptr) s->OnSliderChanged.Add(this, &PlayerMovement_Ball::OnSliderChanged);
    // Sets the strength on entry without waiting for a slider event. With no slider the size is
    // 0.5, so speeds of 7 and 15 give 11.
    OnSliderChanged(SizeValue());
}

void PlayerMovement_Ball::StateEnded() {
    if (PlayerSlider* s = player ? player->slider.Get() : nullptr) s->OnSliderChanged.Remove(this, &PlayerMovement_Ball::OnSliderChanged);
}

// Linear in size, unlike the walk speeds.
void PlayerMovement_Ball::OnSliderChanged(float t) { targetSpeed_ = minSpeed + Mathf::Clamp01(t) * (maxSpeed - minSpeed); }

void PlayerMovement_Ball::PhysicsUpdate() {
    Rigidbody* body = ball.Get();
    if (!initialized || !body) return;
    const Vector2 stick = JoystickDirection();
    inputDirection_ = Vector3(stick.x, stick.y, 0.0f);
    // The torque axis lies across the push: stick up turns about +x and rolls the ball towards +z,
    // stick right turns about -z and rolls it towards +x.
    body->AddTorque(Vector3(targetSpeed_ * inputDirection_.y, 0.0f, -targetSpeed_ * inputDirection_.x));

    Vector3 seat = body->transform()->position();
    if (Transform* y = yOffset.Get()) {
        const float parentScale = y->parent() ? y->parent()->localScale().y : 1.0f;
        // The local offset is in the parent's units, so 0.5 under a parent scaled by 2 lifts the
        // seat by 1. Adding it to world y keeps the seat above the centre while the ball spins.
        seat.y += y->localPosition().y * parentScale;
    }
    Transform* mt = MovementTransform();
    if (mt) mt->SetPosition(seat);
    if (Transform* base = transform()) base->SetPosition(seat);

    if (Transform* rot = rotationTransform(); rot && mt) {
        Vector3 f = mt->forward();
        Vector3 r = mt->right();
        f.y = 0.0f;
        r.y = 0.0f;
        const Vector3 look = f * inputDirection_.y + r * inputDirection_.x;
        // A centred stick gives no direction to look in, so the last facing stays.
        if (look.sqrMagnitude() > 1e-10f) rot->LookAt(mt->position() + look);
    }
    // Based on minSpeed, not targetSpeed_: a full stick reports 7 at every size.
    if (PlayerAnimator* a = player ? player->animator.Get() : nullptr) a->SetSpeed(stick.magnitude() * minSpeed);
}

}  // namespace heft
