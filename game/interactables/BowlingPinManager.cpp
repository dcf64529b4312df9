/*
 * Counts an alley's pins down by erasing them from the list. Start and OnDestroy bracket the
 * subscription to the hit message, and the handler alone decides when the last pin has gone.
 */
#include "game/interactables/BowlingPinManager.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/core/Msg.h"
#include "game/utility/PosFeedbackManager.h"

namespace heft {

void BowlingPinManager::Reflect(TypeBuilder<BowlingPinManager>& t) {
    t.Base<Behaviour>().Field("pins", &BowlingPinManager::pins).Field("OnStrike", &BowlingPinManager::OnStrike);
}

void BowlingPinManager::Start() {
    Msg::AddListener<BowlingPinManager_PinHit_Msg>(this, &BowlingPinManager::HandlePinOnInteract);
}

void BowlingPinManager::OnDestroy() {
    Msg::RemoveListener<BowlingPinManager_PinHit_Msg>(this, &BowlingPinManager::HandlePinOnInteract);
}

void BowlingPinManager::HandlePinOnInteract(BowlingPinManager_PinHit_Msg& message) {
    GameObject* hit = message.obj.Get();
    if (!hit) return;
    for (auto it = pins.begin(); it != pins.end(); ++it) {
        // An object that is not in the list changes nothing, so a second report of a pin already
        // erased cannot bring a second strike.
        if (it->Get() != hit) continue;
        // Erasing invalidates the iterator, which is why the loop ends with a return after the
        // first match.
        pins.erase(it);
        if (pins.empty()) {
            Msg::Queue<PosFeedbackManager_DoSpecificFeedBack>(FeedBackTypes::Strike);
            OnStrike.Invoke();
        }
        return;
    }
}

}  // namespace heft
