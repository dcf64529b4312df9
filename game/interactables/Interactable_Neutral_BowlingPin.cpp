/*
 * Follows the plain knock with a queued hit message naming this pin; a repeat knock queues
 * another, which the manager ignores once the pin has left its list.
 */
#include "game/interactables/Interactable_Neutral_BowlingPin.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/core/Msg.h"
#include "game/interactables/BowlingPinManager.h"

namespace heft {

void Interactable_Neutral_BowlingPin::Reflect(TypeBuilder<Interactable_Neutral_BowlingPin>& t) {
    t.Base<Interactable_Natural>();
}

void Interactable_Neutral_BowlingPin::OnInteract(Vector3 position) {
    Interactable_Natural::OnInteract(position);
    Msg::Queue<BowlingPinManager_PinHit_Msg>(gameObject());
}

}  // namespace heft
