#pragma once
// Hands the collisions of its object on to designer lists, each kind only when its flag
// is set. Unlike TriggerRelay there is no one-time limit. Designer lists carry scene
// objects only, so they receive the other collider of the collision.
#include "engine/core/Behaviour.h"
#include "engine/data/Event.h"

namespace heft {

template <class T>
class TypeBuilder;
class Collider;
class Collision;

class CollisionRelay final : public Behaviour {
public:
    static void Reflect(TypeBuilder<CollisionRelay>& t);

    bool CollisionEnter = false;
    bool CollisionStay = false;
    bool CollisionExit = false;
    Event<Collider*> OnEnter;
    Event<Collider*> OnStay;
    Event<Collider*> OnExit;

    void OnCollisionEnter(Collision& c) override;
    void OnCollisionStay(Collision& c) override;
    void OnCollisionExit(Collision& c) override;
};

}  // namespace heft
