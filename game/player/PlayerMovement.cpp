/*
 * Hosts the movement states and supplies their steering input. SetState switches between them,
 * Update and FixedUpdate forward to the current one, and the game's start and end messages select
 * the normal and the idle state. The built-in states are members of this object, so
 * currentMovement_ is a plain pointer that owns nothing. Grounding reaches the animator from two
 * sources: the ray probe in Update and the controller in FixedUpdate.
 */
#include "game/player/PlayerMovement.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameMessages.h"
#include "game/core/Msg.h"
#include "game/player/Player.h"
#include "game/player/PlayerAnimator.h"
#include "game/player/TouchJoystick.h"

namespace heft {

TouchJoystick* PlayerMovement::JoystickOf(const Player* p) {
    const PlayerMovement* m = p ? p->movement.Get() : nullptr;
    if (m && m->joyStick) return m->joyStick.Get();
    return TouchJoystick::instance.Get();
}

void PlayerMovement::Reflect(TypeBuilder<PlayerMovement>& t) {
    t.Base<Behaviour>()
        .Field("player", &PlayerMovement::player)
        .Field("MovementTransform", &PlayerMovement::MovementTransform)
        .Field("BaseTransform", &PlayerMovement::BaseTransform)
        .Field("GravityTransform", &PlayerMovement::GravityTransform)
        .Field("rotationTransform", &PlayerMovement::rotationTransform)
        .Field("controller", &PlayerMovement::controller)
        .Field("myBody", &PlayerMovement::myBody)
        .Field("groundRaycaster", &PlayerMovement::groundRaycaster)
        .Field("GroundDistance", &PlayerMovement::GroundDistance)
        .Field("gravityCapsule", &PlayerMovement::gravityCapsule)
        .Field("GroundShadow", &PlayerMovement::GroundShadow)
        .Field("playerhead", &PlayerMovement::playerhead)
        .Field("hitEffect", &PlayerMovement::hitEffect)
        .Field("noneMovement", &PlayerMovement::noneMovement)
        .Field("normalImprovedMovement", &PlayerMovement::normalImprovedMovement)
        .Field("playerMovement_Cart", &PlayerMovement::playerMovement_Cart)
        .Field("playerMovement_push", &PlayerMovement::playerMovement_push)
        .Field("playerMovement_Ball", &PlayerMovement::playerMovement_Ball)
        .Field("playerMovement_cat", &PlayerMovement::playerMovement_cat)
        .Method("StopMovement", &PlayerMovement::StopMovement)
        .Method("TurnOff", &PlayerMovement::TurnOff)
        .Method("ChangeMinSpeed", &PlayerMovement::ChangeMinSpeed)
        .Method("ResetMinSpeed", &PlayerMovement::ResetMinSpeed)
        .Method("SpawnhitEffect", &PlayerMovement::SpawnhitEffect);
}

// The old state ends before the pointer changes and the new one starts after it, so during
// StateStarted currentMovement() already returns the new state. Null is allowed and leaves no
// state running.
void PlayerMovement::SetState(PlayerMovement_Base* s) {
    if (currentMovement_) currentMovement_->StateEnded();
    currentMovement_ = s;
    if (currentMovement_) currentMovement_->StateStarted();
}

void PlayerMovement::Start() {
    if (!joyStick) joyStick = TouchJoystick::instance;
    if (!player) player = Ref<Player>(gameObject()->GetComponentInParent<Player>());
    if (!player) Debug::LogError("PlayerMovement on '" + gameObject()->name() + "': no Player; the states run without one");
    Player* p = player.Get();
    // All six states get the player before any of them is started below; a state added to the host
    // needs its own line here.
    noneMovement.Initialize(p);
    normalImprovedMovement.Initialize(p);
    playerMovement_Cart.Initialize(p);
    playerMovement_push.Initialize(p);
    playerMovement_Ball.Initialize(p);
    playerMovement_cat.Initialize(p);
    SetState(&noneMovement);
    if (Transform* mt = MovementTransform.Get()) mt->SetParent(nullptr);

    Msg::AddListener<Game_GameEnded>(this, &PlayerMovement::OnGameEnded);
    Msg::AddListener<Game_GameStarted>(this, &PlayerMovement::OnGameStarted);
    // Lets OnDestroy tell whether Start got as far as registering; a host destroyed before that
    // has nothing to remove.
    listening_ = true;
    // A revived player joins a run already under way: no start message will come.
    if (revive_) SetState(&normalImprovedMovement);
}

void PlayerMovement::OnDestroy() {
    // The size listeners are plain objects inside this host: they must not outlive it.
    if (player) {
        // Runs whichever state is current, so StateEnded of these two can be called on a state
        // that was never started or has already ended, and must cope with that.
        normalImprovedMovement.StateEnded();
        playerMovement_Ball.StateEnded();
    }
    if (!listening_) return;
    Msg::RemoveListener<Game_GameEnded>(this, &PlayerMovement::OnGameEnded);
    Msg::RemoveListener<Game_GameStarted>(this, &PlayerMovement::OnGameStarted);
    listening_ = false;
}

void PlayerMovement::OnGameStarted(Game_GameStarted&) { SetState(&normalImprovedMovement); }

void PlayerMovement::OnGameEnded(Game_GameEnded&) {
    if (TouchJoystick* j = joyStick.Get()) j->gameObject()->SetActive(false);
    SetState(&noneMovement);
}

void PlayerMovement::Update() {
    if (currentMovement_) currentMovement_->FrameUpdate();
    ProbeGround();
}

void PlayerMovement::ProbeGround() {
    CapsuleCollider* capsule = gravityCapsule.Get();
    if (!capsule) return;
    RaycastHit hit;
    // A miss returns early, so the probe leaves the last distance and the shadow as they were.
    if (!groundRaycaster.Raycast(capsule->bounds().center, Vector3::down(), hit)) return;
    const Vector3 from = GravityTransform ? GravityTransform->position() : capsule->transform()->position();
    CurrentGroundDistance = Vector3::Distance(from, hit.point);
    // With GroundDistance 0.2, a distance of 0.15 counts as grounded and hides the shadow, while
    // 0.3 shows it. IsGrounded is not touched here; it comes from the controller in FixedUpdate.
    const bool grounded = CurrentGroundDistance <= GroundDistance;
    if (Player* p = player.Get())
        if (PlayerAnimator* a = p->animator.Get()) a->SetGrounded(grounded);
    if (Transform* shadow = GroundShadow.Get()) {
        shadow->gameObject()->SetActive(!grounded);
        shadow->SetPosition(hit.point + Vector3::up() * ShadowLift);
    }
}

void PlayerMovement::FixedUpdate() {
    if (currentMovement_) currentMovement_->PhysicsUpdate();
    // Read after the state's physics update, so that a move made there is already counted.
    if (CharacterController* cc = controller.Get()) IsGrounded = cc->isGrounded();
    if (Player* p = player.Get())
        if (PlayerAnimator* a = p->animator.Get()) a->SetGrounded(IsGrounded);
}

Vector2 PlayerMovement::InputDirection() const {
    // The flag decides, not the vector, so an override of zero still wins over the joystick.
    if (hasDirectionOverride_) return directionOverride_;
    if (const TouchJoystick* j = joyStick.Get()) return j->Direction();
    return Vector2();
}

void PlayerMovement::SetDirectionOverride(Vector2 direction) {
    // Shortens only what is longer than 1: (3, 4) becomes (0.6, 0.8), while (0.3, 0) passes
    // unchanged.
    directionOverride_ = direction.sqrMagnitude() > 1.0f ? direction.normalized() : direction;
    hasDirectionOverride_ = true;
}

void PlayerMovement::StopMovement() { SetState(&noneMovement); }

void PlayerMovement::Teleport(Vector3 position) {
    // Both transforms are moved, because MovementTransform has left the hierarchy after Start and
    // would not follow this object.
    if (Transform* mt = MovementTransform.Get()) mt->SetPosition(position);
    transform()->SetPosition(position);
}

// Only sets a flag that Start reads, so it has to be called before Start; later it changes
// nothing.
void PlayerMovement::Revive() { revive_ = true; }

void PlayerMovement::TurnOff() {
    if (Transform* mt = MovementTransform.Get()) mt->gameObject()->SetActive(false);
    if (CapsuleCollider* c = gravityCapsule.Get()) c->gameObject()->SetActive(false);
}

void PlayerMovement::ChangeMinSpeed(float speed) {
    // Reaches only the state running at this moment, as ResetMinSpeed does, so after a SetState in
    // between the reset goes to a different state.
    if (currentMovement_) currentMovement_->UseFixSpeed(speed);
}

void PlayerMovement::ResetMinSpeed() {
    if (currentMovement_) currentMovement_->ResetSpeed();
}

void PlayerMovement::SpawnhitEffect() {
    GameObject* effect = hitEffect.Get();
    Transform* head = playerhead.Get();
    if (!effect || !head) return;
    Instantiate(effect, head->position(), Quaternion::identity());
}

}  // namespace heft
