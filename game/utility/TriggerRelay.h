#pragma once
// Hands the trigger contacts of its object's collider on to designer lists (the set
// pieces' zones call their owners' entry points through one). Each kind is relayed only
// when its flag is set; with OneTime, only the first relayed contact of any kind.
#include "engine/core/Behaviour.h"
#include "engine/data/Event.h"

namespace heft {

template <class T>
class TypeBuilder;
class Collider;

class TriggerRelay final : public Behaviour {
public:
    static void Reflect(TypeBuilder<TriggerRelay>& t);

    bool OneTime = false;
    bool CollisionEnter = true;
    bool CollisionStay = false;
    bool CollisionExit = false;
    Event<Collider*> OnEnter;
    Event<Collider*> OnStay;
    Event<Collider*> OnExit;

    bool didCollide() const { return didCollide_; }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    void Relay(bool wanted, Event<Collider*>& list, Collider& other);

    bool didCollide_ = false;
};

}  // namespace heft
