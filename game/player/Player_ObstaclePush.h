/*
 * Declares a component that stores a force on size changes and uses it when collisions arrive.
 */
#pragma once
// The character's shove of pushable objects: a whole-number force that grows with size.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class Player;
class Collision;

class Player_ObstaclePush final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Player_ObstaclePush>& t);

    // May be left empty if a Player sits in the parents, where Start looks for it.
    Ref<Player> player;
    float MinForce = 1.0f, MidForce = 2.0f, MaxForce = 3.0f;

    void OnSliderChanged(float t);
    float currentForce() const { return currentForce_; }

    void Start() override;
    void OnDestroy() override;
    void OnCollisionEnter(Collision& collision) override;
    void OnCollisionStay(Collision& collision) override;

private:
    void Shove(Collision& collision, bool enter);

    // Stays zero until the first size change; until then a push has only the object's extra force.
    float currentForce_ = 0.0f;
    bool subscribed_ = false;
};

}  // namespace heft
