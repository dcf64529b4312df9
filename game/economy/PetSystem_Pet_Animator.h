#pragma once
// Drives the pet's walk animation through the animator's "Speed".
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class Animator;
class PetSystem_Pet;

class PetSystem_Pet_Animator final : public Behaviour {
public:
    static void Reflect(TypeBuilder<PetSystem_Pet_Animator>& t);

    Ref<PetSystem_Pet> pet;
    Ref<Animator> myAnimator;

    void SetSpeed(float speed);
    float speed() const { return speed_; }

private:
    float speed_ = 0.0f;
};

}  // namespace heft
