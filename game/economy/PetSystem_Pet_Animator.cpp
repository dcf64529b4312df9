/*
 * Passes the movement speed on to the animator and remembers the last value.
 */
#include "game/economy/PetSystem_Pet_Animator.h"

#include "engine/anim/Animator.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/economy/PetSystem_Pet.h"

namespace heft {

void PetSystem_Pet_Animator::Reflect(TypeBuilder<PetSystem_Pet_Animator>& t) {
    t.Base<Behaviour>()
        .Field("pet", &PetSystem_Pet_Animator::pet)
        .Field("myAnimator", &PetSystem_Pet_Animator::myAnimator)
        .Method("SetSpeed", &PetSystem_Pet_Animator::SetSpeed);
}

void PetSystem_Pet_Animator::SetSpeed(float speed) {
    // Kept before the animator is checked, so speed() gives the latest value even when none is
    // set.
    speed_ = speed;
    if (Animator* a = myAnimator.Get()) a->SetFloat("Speed", speed);
}

}  // namespace heft
