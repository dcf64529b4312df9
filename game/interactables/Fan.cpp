/*
 * Keeps a player afloat by rewriting the movement's gravity and vertical speed from trigger
 * events. Entering switches to flying with no gravity, staying corrects the height, and leaving
 * undoes the flying state. All three find the player through PlayerOf and do nothing when it
 * returns null.
 */
#include "game/interactables/Fan.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/Player.h"
#include "game/player/PlayerAnimator.h"
#include "game/player/PlayerMovement.h"
#include "game/player/Player_Gravity.h"

namespace heft {

void Fan::Reflect(TypeBuilder<Fan>& t) {
    t.Base<Behaviour>()
        .Field("UpForce", &Fan::UpForce)
        .Field("DownForce", &Fan::DownForce)
        .Field("UpPoint", &Fan::UpPoint)
        .Field("DownPoint", &Fan::DownPoint);
}

// Needs both the PlayerGravity tag and a Player_Gravity component, whose player reference leads to
// the Player; other colliders give null.
Player* Fan::PlayerOf(Collider& other) {
    if (!other.gameObject() || !other.gameObject()->CompareTag("PlayerGravity")) return nullptr;
    Player_Gravity* g = other.GetComponent<Player_Gravity>();
    return g ? g->player.Get() : nullptr;
}

void Fan::OnTriggerEnter(Collider& other) {
    Player* p = PlayerOf(other);
    if (!p) return;
    if (PlayerAnimator* a = p->animator.Get()) a->SetFlying(true);
    if (PlayerMovement* m = p->movement.Get()) {
        m->normalImprovedMovement.moveDirectionDamp = true;
        m->normalImprovedMovement.Gravity = 0.0f;
    }
}

void Fan::OnTriggerExit(Collider& other) {
    Player* p = PlayerOf(other);
    if (!p) return;
    if (PlayerAnimator* a = p->animator.Get()) a->SetFlying(false);
    if (PlayerMovement* m = p->movement.Get()) {
        m->normalImprovedMovement.moveDirectionDamp = false;
        // The gravity from before the fan is not saved on entry, so leaving sets this fixed value
        // instead of restoring one.
        m->normalImprovedMovement.Gravity = GravityAfterFan;
    }
}

void Fan::OnTriggerStay(Collider& other) {
    Player* p = PlayerOf(other);
    PlayerMovement* m = p ? p->movement.Get() : nullptr;
    if (!m) return;
    const float y = p->transform()->position().y;
    // With DownPoint at y 1, UpPoint at y 4 and a step of 0.02 s, a player at 0.5 gets 300 * 0.02
    // = 6 and one at 5 gets -120 * 0.02 = -2.4. At 2 neither branch runs and the vertical speed is
    // left alone. A point that is not set drops its limit.
    if (Transform* d = DownPoint.Get(); d && y < d->position().y)
        m->normalImprovedMovement.SetY(UpForce * Time::deltaTime());
    else if (Transform* u = UpPoint.Get(); u && y > u->position().y)
        m->normalImprovedMovement.SetY(DownForce * Time::deltaTime());
}

}  // namespace heft
