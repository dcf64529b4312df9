#include "game/player/PlayerMovement_Cart.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CharacterController.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/IArcadeTutorial.h"
#include "game/player/Player.h"
#include "game/player/PlayerAnimator.h"

namespace heft {

void PlayerMovement_Cart::Reflect(TypeBuilder<PlayerMovement_Cart>& t) {
    t.Field("sensitivity", &PlayerMovement_Cart::sensitivity)
        .Field("minX", &PlayerMovement_Cart::minX)
        .Field("maxX", &PlayerMovement_Cart::maxX)
        .Field("cart", &PlayerMovement_Cart::cart);
}

void PlayerMovement_Cart::SetCartData(Transform* seat, float minimumX, float maximumX) {
    cart = Ref<Transform>(seat);
    minX = minimumX;
    maxX = maximumX;
}

void PlayerMovement_Cart::StateStarted() {
    if (CharacterController* cc = controller()) cc->SetEnabled(false);
    isFirstPress_ = true;
    liftedSinceStep_ = false;
    IArcadeTutorial::Open();
}

void PlayerMovement_Cart::StateEnded() {
    if (Transform* mt = MovementTransform())
        if (Transform* base = transform()) mt->SetPosition(base->position());
    if (CharacterController* cc = controller()) cc->SetEnabled(true);
}

namespace {
// The primary pointer, held: the first finger on the screen, else mouse button 0. Read as
// a state, not as this frame's press or release: a physics step need not run in the frame
// where the press happened, and on a phone there is no mouse at all.
bool PrimaryPointer(Vector2& at) {
    if (Input::touchCount() > 0) {
        const Touch t = Input::GetTouch(0);
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled) {
            at = t.position;
            return true;
        }
        return false;
    }
    if (!Input::GetMouseButton(0)) return false;
    const Vector3 m = Input::mousePosition();
    at = Vector2(m.x, m.y);
    return true;
}
}  // namespace

void PlayerMovement_Cart::FrameUpdate() {
    Vector2 pointer;
    if (!PrimaryPointer(pointer)) liftedSinceStep_ = true;
}

void PlayerMovement_Cart::PhysicsUpdate() {
    const float dt = Time::deltaTime();
    Vector2 pointer;
    const bool held = PrimaryPointer(pointer);
    // Lifted and pressed again between two steps: not a drag from where the finger left
    // to where it came down again, which would throw the seat across.
    const bool lifted = liftedSinceStep_;
    liftedSinceStep_ = false;
    if (lifted && held && isHold_) isHold_ = false;
    if (held && !isHold_) {
        firstPoint_ = pointer;
        secondPoint_ = pointer;
        isHold_ = true;
        if (isFirstPress_) {
            IArcadeTutorial::Close();
            isFirstPress_ = false;
        }
    }
    Transform* seat = cart.Get();
    if (isHold_ && held) {
        secondPoint_ = pointer;
        if (seat) {
            const Vector3 local = seat->localPosition();
            nextPos_ = local;
            // The drag is in pixels; a hundred of them in one 0.02 s step move the target 0.02.
            nextPos_.x = Mathf::Clamp(local.x + sensitivity * ((pointer.x - firstPoint_.x) * dt / 100.0f), minX, maxX);
            seat->SetLocalPosition(Vector3::SmoothDamp(local, nextPos_, velocity_, SeatSmoothTime, Mathf::Infinity, dt));
            xDirection_ = velocity_.x * 5.0f;
        }
        if (Transform* mt = MovementTransform())
            if (Transform* base = transform()) mt->SetPosition(base->position());
        firstPoint_ = secondPoint_;
    }
    if (!held && isHold_) {
        xDirection_ = 0.0f;
        isHold_ = false;
    }
    const float slope = seat ? seat->forward().normalized().y : 0.0f;
    if (PlayerAnimator* a = player ? player->animator.Get() : nullptr) a->SetDirection(xDirection_, slope, 0.0f);
}

}  // namespace heft
