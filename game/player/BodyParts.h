#pragma once
// A live bone and the ragdoll bone that copies its pose.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace heft {

template <class T>
class TypeBuilder;

struct BodyParts {
    static void Reflect(TypeBuilder<BodyParts>& t);

    BodyParts() = default;
    BodyParts(Transform* original, Transform* shadowBone) : originalPart(original), shadow(shadowBone) {}

    Ref<Transform> originalPart;
    Ref<Transform> shadow;
};

}  // namespace heft
