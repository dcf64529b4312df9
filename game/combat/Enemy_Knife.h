#pragma once
// The blade of a melee enemy: a trigger that kills the player, but only while armed (from
// a stab to the end of the pause after it).
#include "engine/core/Behaviour.h"

namespace heft {

template <class T>
class TypeBuilder;
class Collider;

class Enemy_Knife final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Enemy_Knife>& t);

    void SetCanCollide(bool col) { canCollide = col; }
    bool CanCollide() const { return canCollide; }

    void OnTriggerEnter(Collider& other) override;

private:
    bool canCollide = false;
};

}  // namespace heft
