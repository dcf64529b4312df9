/*
 * Passes game calls on to the character's Animator and computes one value itself, the limb speed.
 * A size change sets the target, and Update eases the AnimationSpeed parameter towards it. The
 * setters fetch the animator on each call and do nothing when there is none, so callers need no
 * check of their own.
 */
#include "game/player/PlayerAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameMessages.h"
#include "game/core/Msg.h"
#include "game/player/Player.h"
#include "game/player/PlayerSlider.h"

namespace heft {

namespace {
// Damping time for AnimationSpeed; a larger value lets a size change reach the limbs more slowly.
constexpr float kAnimationSpeedDamp = 0.1f;  // seconds
// Shorter than one frame at 60 frames per second (about 0.017 s), so the change looks like a cut.
constexpr float kQuickFade = 0.01f;          // seconds
}  // namespace

// GoToIdle is overloaded, so its entry needs the cast to pick the version without arguments; the
// bare address would be ambiguous.
void PlayerAnimator::Reflect(TypeBuilder<PlayerAnimator>& t) {
    t.Base<Behaviour>()
        .Field("player", &PlayerAnimator::player)
        .Field("animator", &PlayerAnimator::animator)
        .Field("eventsListener", &PlayerAnimator::eventsListener)
        .Method("SetSpeed", &PlayerAnimator::SetSpeed)
        .Method("SetGrounded", &PlayerAnimator::SetGrounded)
        .Method("SetFlying", &PlayerAnimator::SetFlying)
        .Method("SetAttackType", &PlayerAnimator::SetAttackType)
        .Method("Attack", &PlayerAnimator::Attack)
        .Method("SetTrigger", &PlayerAnimator::SetTrigger)
        .Method("CrossFadeToAnimtion", &PlayerAnimator::CrossFadeToAnimtion)
        .Method("GoToIdle", static_cast<void (PlayerAnimator::*)()>(&PlayerAnimator::GoToIdle))
        .Method("Enable", &PlayerAnimator::Enable)
        .Method("Disable", &PlayerAnimator::Disable);
}

void PlayerAnimator::Start() {
    // Equals the result for size 0.5 in OnSliderChanged, so the limbs move as for a middle size
    // until the slider reports a change.
    targetAnimationSpeed_ = 1.0f;
    // For the animator's whole life: the list skips it once it is destroyed.
    if (PlayerSlider* slider = PlayerSlider::For(this)) slider->OnSliderChanged.Add(this, &PlayerAnimator::OnSliderChanged);
    Msg::AddListener<Game_GameEnded>(this, &PlayerAnimator::OnGameEnded);
}

void PlayerAnimator::OnSliderChanged(float t) {
    // 0..1 maps onto 1.5..0.5: a fat body moves its limbs slower.
    targetAnimationSpeed_ = 1.5f - t;
    // Slider is written at once, while the limb speed waits for Update: size 0.8 sets Slider to
    // 0.8 now and leaves AnimationSpeed easing towards 0.7.
    if (Animator* a = animator.Get()) a->SetFloat("Slider", t);
}

// A damped SetFloat covers only part of the distance per call, so it has to be repeated each frame
// and not just when the target changes.
void PlayerAnimator::Update() {
    if (Animator* a = animator.Get())
        a->SetFloat("AnimationSpeed", targetAnimationSpeed_, kAnimationSpeedDamp, Time::deltaTime());
}

// Only the Speed parameter drops to zero; Update goes on driving AnimationSpeed.
void PlayerAnimator::OnGameEnded(Game_GameEnded&) { SetSpeed(0.0f); }

void PlayerAnimator::SetSpeed(float value) {
    if (Animator* a = animator.Get()) a->SetFloat("Speed", value);
}
void PlayerAnimator::SetGrounded(bool on) {
    if (Animator* a = animator.Get()) a->SetBool("Grounded", on);
}
void PlayerAnimator::SetFlying(bool on) {
    if (Animator* a = animator.Get()) a->SetBool("Flying", on);
}
void PlayerAnimator::SetDirection(float x, float y, float) {
    if (Animator* a = animator.Get()) {
        a->SetFloat("DirectionX", x);
        a->SetFloat("DirectionY", y);
    }
}
void PlayerAnimator::SetAttackType(int value) {
    if (Animator* a = animator.Get()) a->SetInteger("AttackType", value);
}
void PlayerAnimator::Attack(bool on) {
    if (Animator* a = animator.Get()) a->SetBool("Attacking", on);
}
void PlayerAnimator::SetTrigger(const std::string& name) {
    if (Animator* a = animator.Get()) a->SetTrigger(name);
}
void PlayerAnimator::CrossFadeToAnimtion(const std::string& name) {
    // The fade length is in seconds and not a share of the clip, so it is the same whichever state
    // is playing.
    if (Animator* a = animator.Get()) a->CrossFadeInFixedTime(name, kQuickFade);
}
void PlayerAnimator::GoToIdle() { GoToIdle(kQuickFade); }
void PlayerAnimator::GoToIdle(float time) {
    if (Animator* a = animator.Get()) a->CrossFadeInFixedTime("Idle", time);
}
void PlayerAnimator::Enable() {
    if (Animator* a = animator.Get()) a->SetEnabled(true);
}
// Switches off the Animator component, not this one: the size listener still updates the target,
// which is therefore current when Enable is called.
void PlayerAnimator::Disable() {
    if (Animator* a = animator.Get()) a->SetEnabled(false);
}

}  // namespace heft
