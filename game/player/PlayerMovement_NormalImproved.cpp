/*
 * Runs the character by joystick, with gravity and slope sliding. Each frame Input sets the
 * horizontal part of moveDirection_, FinalMovement adds the vertical part and any slide and moves
 * the controller, and Rotation faces the result. The order matters because all three share
 * moveDirection_. Walk and slide speeds change only when the slider handler runs, which also
 * happens once on entry.
 */
#include "game/player/PlayerMovement_NormalImproved.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/ISpeedUpgrade.h"
#include "game/player/Player.h"
#include "game/player/PlayerAnimator.h"
#include "game/player/PlayerSlider.h"
#include "game/player/SizeBlend.h"

namespace heft {

void PlayerMovement_NormalImproved::Reflect(TypeBuilder<PlayerMovement_NormalImproved>& t) {
    t.Field("UseFixedSpeed", &PlayerMovement_NormalImproved::UseFixedSpeed)
        .Field("FixedSpeed", &PlayerMovement_NormalImproved::FixedSpeed)
        .Field("MinWalkSpeed", &PlayerMovement_NormalImproved::MinWalkSpeed)
        .Field("MidWalkSpeed", &PlayerMovement_NormalImproved::MidWalkSpeed)
        .Field("MaxWalkSpeed", &PlayerMovement_NormalImproved::MaxWalkSpeed)
        .Field("MinSlideSpeed", &PlayerMovement_NormalImproved::MinSlideSpeed)
        .Field("MidSlideSpeed", &PlayerMovement_NormalImproved::MidSlideSpeed)
        .Field("MaxSlideSpeed", &PlayerMovement_NormalImproved::MaxSlideSpeed)
        .Field("Gravity", &PlayerMovement_NormalImproved::Gravity)
        .Field("ExtraSizeGravity", &PlayerMovement_NormalImproved::ExtraSizeGravity)
        .Field("moveDirectionSmoothDamp", &PlayerMovement_NormalImproved::moveDirectionSmoothDamp)
        .Field("moveDirectionDamp", &PlayerMovement_NormalImproved::moveDirectionDamp);
}

// Stays in force until ResetSpeed; the size-based speeds are still kept up to date meanwhile.
void PlayerMovement_NormalImproved::UseFixSpeed(float speed) {
    UseFixedSpeed = true;
    FixedSpeed = speed;
}

void PlayerMovement_NormalImproved::ResetSpeed() { UseFixedSpeed = false; }

void PlayerMovement_NormalImproved::StateStarted() {
    if (PlayerSlider* s = player ? player->slider.Get() : nullptr) s->OnSliderChanged.Add(this, &PlayerMovement_NormalImproved::OnSliderChanged);
    OnSliderChanged(SizeValue());
    // Read once per entry, so an upgrade gained during the run counts from the next StateStarted.
    extraSpeed_ = ISpeedUpgrade::CurrentExtraSpeed();
}

void PlayerMovement_NormalImproved::StateEnded() {
    if (PlayerSlider* s = player ? player->slider.Get() : nullptr) s->OnSliderChanged.Remove(this, &PlayerMovement_NormalImproved::OnSliderChanged);
}

void PlayerMovement_NormalImproved::OnSliderChanged(float t) {
    walkSpeed_ = SizeBlend(MinWalkSpeed, MidWalkSpeed, MaxWalkSpeed, t);
    slideSpeed_ = SizeBlend(MinSlideSpeed, MidSlideSpeed, MaxSlideSpeed, t);
}

void PlayerMovement_NormalImproved::FrameUpdate() {
    if (!canMove_) return;
    Input();
    FinalMovement(Time::deltaTime());
    Rotation();
    if (player)
        if (PlayerAnimator* a = player->animator.Get()) a->SetSpeed(JoystickDirection().magnitude());
}

void PlayerMovement_NormalImproved::Input() {
    // A fixed speed replaces the sum, upgrade included: walk 2 plus extra 1 gives 3, but a fixed
    // speed of 1.5 gives 1.5.
    const float speed = UseFixedSpeed ? FixedSpeed : walkSpeed_ + extraSpeed_;
    currentInput_ = JoystickDirection() * speed;
    Transform* mt = MovementTransform();
    if (!mt) return;
    const Vector3 f = mt->forward();
    const Vector3 r = mt->right();
    moveDirection_.x = f.x * currentInput_.y + r.x * currentInput_.x;
    moveDirection_.z = f.z * currentInput_.y + r.z * currentInput_.x;
}

void PlayerMovement_NormalImproved::FinalMovement(float dt) {
    CharacterController* cc = controller();
    // Damping steers the vertical speed to the value given to SetY and leaves out the normal
    // gravity.
    if (moveDirectionDamp)
        moveDirection_.y = Mathf::SmoothDamp(moveDirection_.y, moveDirectionTarget_, moveDirectionVel_, moveDirectionSmoothDamp * dt, dt);
    else
        moveDirection_.y -= Gravity * dt;
    // Applies with damping too. Without damping, a 0.02 s frame takes off 0.6 for gravity and
    // another 1.0 for a big body.
    if (SizeValue() > ExtraGravitySize) moveDirection_.y -= ExtraSizeGravity * dt;
    // The grounded state comes from an earlier Move. This has to precede the slide below, whose
    // downward push would otherwise be cleared.
    if (cc && cc->isGrounded() && moveDirection_.y < 0.0f) moveDirection_.y = 0.0f;

    SlideTest();
    if (sliding_) {
        const Vector3 n = hitPointNormal_;
        // Flipping the normal's y points the push downhill: normal (0.8, 0.6, 0) at slide speed 5
        // adds (4, -3, 0). Input overwrites x and z next frame, so the horizontal push does not
        // build up.
        moveDirection_ += Vector3(n.x, -n.y, n.z) * slideSpeed_;
    }

    if (!cc) return;
    cc->Move(moveDirection_ * dt);
    Transform* mt = MovementTransform();
    // Read back after Move, since collisions can shorten or turn the requested step.
    const Vector3 p = mt ? mt->position() : cc->transform()->position();
    if (Transform* base = transform()) base->SetPosition(p);
    if (Transform* g = GravityTransform()) g->SetPosition(p);
}

void PlayerMovement_NormalImproved::SlideTest() {
    // Cleared first, so every early return below means not sliding.
    sliding_ = false;
    CharacterController* cc = controller();
    Transform* base = transform();
    // The controller reports steep ground as a side touch, not as ground: both count.
    if (!cc || !base || !(cc->isGrounded() || (cc->collisionFlags() & CollisionFlags::Sides))) return;
    RaycastHit hit;
    if (!Physics::Raycast(base->position(), Vector3::down(), hit, SlideProbeLength, Physics::AllLayers)) return;
    hitPointNormal_ = hit.normal;
    // The angle from straight up is the slope: normal (0.8, 0.6, 0) is about 53 degrees, which
    // slides at a limit of 45.
    sliding_ = Vector3::Angle(hit.normal, Vector3::up()) > cc->slopeLimit();
}

void PlayerMovement_NormalImproved::Rotation() {
    Transform* rot = rotationTransform();
    Transform* mt = MovementTransform();
    if (!rot || !mt) return;
    // Includes the slide push, so a sliding character turns towards where it is really going.
    const Vector3 flat(moveDirection_.x, 0.0f, moveDirection_.z);
    if (flat.sqrMagnitude() < 1e-10f) return;
    rot->LookAt(mt->position() + flat);
}

}  // namespace heft
