/*
 * Funnels the three trigger callbacks through one gate, which checks the flag for that kind and
 * the shared one-time latch before it invokes the matching event with the other collider.
 */
#include "game/utility/TriggerRelay.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"

namespace heft {

void TriggerRelay::Reflect(TypeBuilder<TriggerRelay>& t) {
    t.Base<Behaviour>()
        .Field("OneTime", &TriggerRelay::OneTime)
        .Field("CollisionEnter", &TriggerRelay::CollisionEnter)
        .Field("CollisionStay", &TriggerRelay::CollisionStay)
        .Field("CollisionExit", &TriggerRelay::CollisionExit)
        .Field("OnEnter", &TriggerRelay::OnEnter)
        .Field("OnStay", &TriggerRelay::OnStay)
        .Field("OnExit", &TriggerRelay::OnExit);
}

void TriggerRelay::Relay(bool wanted, Event<Collider*>& list, Collider& other) {
    if (!wanted) return;
    if (OneTime && didCollide_) return;
    // Set before the event runs, so with OneTime a contact raised from inside a listener is
    // already blocked. A kind that isn't wanted returns earlier and doesn't use up the one time.
    didCollide_ = true;
    list.Invoke(&other);
}

void TriggerRelay::OnTriggerEnter(Collider& other) { Relay(CollisionEnter, OnEnter, other); }
void TriggerRelay::OnTriggerStay(Collider& other) { Relay(CollisionStay, OnStay, other); }
void TriggerRelay::OnTriggerExit(Collider& other) { Relay(CollisionExit, OnExit, other); }

}  // namespace heft
