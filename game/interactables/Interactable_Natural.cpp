/*
 * Extends the shared knock with a listener list and an optional coin spray, and widens the trigger
 * rule to enemies. Contacts other than enemies go on to the base class rule.
 */
#include "game/interactables/Interactable_Natural.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/economy/ResourceType.h"
#include "game/ui/PlusSystem.h"

namespace heft {

void Interactable_Natural::Reflect(TypeBuilder<Interactable_Natural>& t) {
    t.Base<InteractableBase>()
        .Field("giveCoin", &Interactable_Natural::giveCoin)
        .Field("interacted", &Interactable_Natural::interacted);
}

void Interactable_Natural::OnInteract(Vector3 position) {
    InteractableBase::OnInteract(position);
    interacted.Invoke();
    // The spray starts one unit above the prop and comes with each knock, not just the first.
    if (giveCoin) PlusSystem::SprayPlusWorld(transform()->position() + Vector3(0, 1, 0), CoinPluses, ResourceType::Coin);
}

void Interactable_Natural::OnTriggerEnterEvent(Collider& other) {
    // Tested ahead of the base rule, so an enemy's touch skips both the player's size range and
    // OnlyOnce.
    if (other.gameObject() && other.gameObject()->CompareTag("Enemy")) {
        OnInteract(other.transform()->position());
        return;
    }
    InteractableBase::OnTriggerEnterEvent(other);
}

}  // namespace heft
