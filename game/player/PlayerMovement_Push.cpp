/*
 * Moves the character backwards for a set time, then hands control to the normal run. Entry
 * restarts the timer, and each physics step checks it before moving.
 */
#include "game/player/PlayerMovement_Push.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/Player.h"
#include "game/player/PlayerAnimator.h"
#include "game/player/PlayerMovement.h"

namespace heft {

void PlayerMovement_Push::Reflect(TypeBuilder<PlayerMovement_Push>& t) {
    t.Field("timeBeingPushed", &PlayerMovement_Push::timeBeingPushed).Field("pushAmount", &PlayerMovement_Push::pushAmount);
}

void PlayerMovement_Push::StateStarted() {
    timeRemaining_ = timeBeingPushed;
    if (PlayerAnimator* a = player ? player->animator.Get() : nullptr) {
        a->SetSpeed(0.0f);
        a->GoToIdle(0.01f);
    }
    if (PlayerMovement* m = movement()) m->SpawnhitEffect();
}

void PlayerMovement_Push::PhysicsUpdate() {
    PlayerMovement* m = movement();
    if (!m) return;
    if (timeRemaining_ <= 0.0f) {
        // Return at once after the switch, so this state does not move the character again.
        m->SetState(&m->normalImprovedMovement);
        return;
    }
    const float dt = Time::deltaTime();
    Transform* mt = MovementTransform();
    Transform* rot = rotationTransform();
    if (mt && rot) {
        // At 5 per second a 0.02 s step moves 0.1, about 1.5 over 0.3 s.
        mt->Translate(-rot->forward() * pushAmount * dt, Space::World);
        if (Transform* base = transform()) base->SetPosition(mt->position());
    }
    // Counts down even when nothing could be moved, so the state still ends.
    timeRemaining_ -= dt;
}

}  // namespace heft
