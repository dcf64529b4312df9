/*
 * Adds a size gate, a continued push and enemy hits to the plain knock-over prop. Contacts reach
 * OnInteract through the base class or OnCollisionStay, while EnemyKiller works apart from them
 * and reports to the pin manager over the message bus.
 */
#include "game/interactables/Interactable_BowlingBall.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/Msg.h"
#include "game/interactables/BowlingPinManager.h"
#include "game/interactables/IKickable.h"

namespace heft {

void Interactable_BowlingBall::Reflect(TypeBuilder<Interactable_BowlingBall>& t) {
    t.Base<Interactable_Natural>().Method("EnemyKiller", &Interactable_BowlingBall::EnemyKiller);
}

void Interactable_BowlingBall::OnInteract(Vector3 position) {
    // Stands here rather than in the contact code so that knocks by enemies and other props are
    // also refused while the player is below minSize.
    if (PlayerSize() < minSize) return;
    Interactable_Natural::OnInteract(position);
}

void Interactable_BowlingBall::OnCollisionStay(Collision& other) {
    GameObject* go = other.gameObject();
    // Each stay callback is a full knock, so the push repeats and the interacted list runs again.
    if (go && go->CompareTag("Player") && PlayerSize() >= minSize) OnInteract(go->transform()->position());
}

void Interactable_BowlingBall::EnemyKiller(Collider* other) {
    if (!other) return;
    IKickable* enemy = IKickable::Of(other->gameObject());
    if (!enemy) return;
    enemy->Kicked(*other);
    // Carries the enemy's object, so it counts towards a strike only if that object is in a
    // manager's pins list.
    Msg::Queue<BowlingPinManager_PinHit_Msg>(other->gameObject());
}

}  // namespace heft
