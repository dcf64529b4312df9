/*
 * Walks a ridden cat with its own controller and carries the player along on the saddle.
 * InitiliazeData supplies the pet's parts, StateStarted detaches the moving ones, and FrameUpdate
 * moves the controller first, then places the cat, then the rider. StateEnded stops the updates
 * and puts the hierarchy back together.
 */
#include "game/player/PlayerMovement_Cat.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CharacterController.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/Player.h"
#include "game/player/PlayerAnimator.h"

namespace heft {

// FrameUpdate places the cat at the movement transform's position. If that transform were still
// the cat's child, moving the cat would carry it along a second time.
void PetData::Start() const {
    if (Transform* m = catMovementTransform.Get()) m->SetParent(nullptr);
    if (Transform* g = catGravityTransform.Get()) g->SetParent(nullptr);
}

void PetData::End() const {
    Transform* root = cat.Get();
    // Without a root there is nothing to attach to, so both transforms stay detached.
    if (!root) return;
    if (Transform* m = catMovementTransform.Get()) m->SetParent(root);
    if (Transform* g = catGravityTransform.Get()) g->SetParent(root);
}

void PetData::Reflect(TypeBuilder<PetData>& t) {
    t.Field("cat", &PetData::cat)
        .Field("catAnimator", &PetData::catAnimator)
        .Field("catMovementTransform", &PetData::catMovementTransform)
        .Field("catController", &PetData::catController)
        .Field("catRotatingTransform", &PetData::catRotatingTransform)
        .Field("catGravityTransform", &PetData::catGravityTransform)
        .Field("walkSpeed", &PetData::walkSpeed);
}

void PlayerMovement_Cat::Reflect(TypeBuilder<PlayerMovement_Cat>& t) {
    t.Field("Gravity", &PlayerMovement_Cat::Gravity)
        .Field("moveDirectionSmoothDamp", &PlayerMovement_Cat::moveDirectionSmoothDamp)
        .Field("moveDirectionDamp", &PlayerMovement_Cat::moveDirectionDamp);
}

// Call this before StateStarted, which works on the parts held in petData. Changing pets during a
// ride would make StateEnded reattach the new pet's parts and leave the old ones detached.
void PlayerMovement_Cat::InitiliazeData(const PetData& data, Transform* followPoint) {
    petData = data;
    playerFollowPoint = Ref<Transform>(followPoint);
}

void PlayerMovement_Cat::StateStarted() {
    if (Animator* a = petData.catAnimator.Get()) a->SetBool("Ride", true);
    if (PlayerAnimator* a = player ? player->animator.Get() : nullptr) {
        a->SetSpeed(0.0f);
        a->GoToIdle(0.01f);
    }
    // The cat's controller moves on its own while ridden.
    petData.Start();
    canMove_ = true;
}

void PlayerMovement_Cat::StateEnded() {
    canMove_ = false;
    if (Animator* a = petData.catAnimator.Get()) {
        a->SetBool("Ride", false);
        a->SetFloat("Speed", 0.0f);
    }
    petData.End();
}

void PlayerMovement_Cat::FrameUpdate() {
    if (!canMove_) return;
    Transform* mt = petData.catMovementTransform.Get();
    CharacterController* cc = petData.catController.Get();
    if (!mt || !cc) return;
    const float dt = Time::deltaTime();
    const Vector2 stick = JoystickDirection();
    currentInput_ = stick * petData.walkSpeed;
    const Vector3 f = mt->forward();
    const Vector3 r = mt->right();
    // Only x and z are rebuilt from the stick; y carries the vertical speed over from the previous
    // frame.
    moveDirection_.x = f.x * currentInput_.y + r.x * currentInput_.x;
    moveDirection_.z = f.z * currentInput_.y + r.z * currentInput_.x;
    // Damping eases the vertical speed towards moveDirectionTarget_ in place of gravity. The
    // smoothing time scales with the step: 10 at a 0.02 s frame is 0.2 s.
    if (moveDirectionDamp)
        moveDirection_.y = Mathf::SmoothDamp(moveDirection_.y, moveDirectionTarget_, moveDirectionVel_, moveDirectionSmoothDamp * dt, dt);
    else
        moveDirection_.y -= Gravity * dt;
    // Drops the fall speed gathered on the ground, so walking off an edge starts a fresh fall.
    // Upward speed is kept.
    if (cc->isGrounded() && moveDirection_.y < 0.0f) moveDirection_.y = 0.0f;
    cc->Move(moveDirection_ * dt);

    const Vector3 p = mt->position();
    if (Transform* cat = petData.cat.Get()) cat->SetPosition(p);
    if (Transform* g = petData.catGravityTransform.Get()) g->SetPosition(p);
    const Vector3 flat(moveDirection_.x, 0.0f, moveDirection_.z);
    // Without horizontal movement the cat keeps its last facing, as a zero vector has no
    // direction.
    if (Transform* rot = petData.catRotatingTransform.Get(); rot && flat.sqrMagnitude() > 1e-10f) rot->SetForward(flat);

    // Read after the cat has moved and turned, so a saddle attached to it is already at this
    // frame's pose.
    if (Transform* saddle = playerFollowPoint.Get()) {
        if (Transform* base = transform()) base->SetPosition(saddle->position());
        if (Transform* own = MovementTransform()) own->SetPosition(saddle->position());
        if (Transform* rot = rotationTransform()) rot->SetRotation(saddle->rotation());
    }
    if (Animator* a = petData.catAnimator.Get()) a->SetFloat("Speed", stick.magnitude());
}

}  // namespace heft
