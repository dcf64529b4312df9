#pragma once
// The parts of a ridden pet the cat state drives. The pets feature fills it; the cat state
// keeps its own copy.
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class Transform;
class Animator;
class CharacterController;

struct PetData {
    static void Reflect(TypeBuilder<PetData>& t);

    // The ride begins: the controller and the gravity probe leave the cat and move freely
    // in the world. End puts both back under the cat.
    void Start() const;
    void End() const;

    Ref<Transform> cat;  // the pet's root
    Ref<Animator> catAnimator;
    Ref<Transform> catMovementTransform;  // carries catController
    Ref<CharacterController> catController;
    Ref<Transform> catRotatingTransform;
    Ref<Transform> catGravityTransform;
    float walkSpeed = 0.0f;
};

}  // namespace heft
