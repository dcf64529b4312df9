#pragma once
// A billboard: every frame the object faces the main camera, then turns further by
// ExtraRot (Euler degrees) about its own axes.
#include "engine/core/Behaviour.h"
#include "engine/math/Vector3.h"

namespace heft {

template <class T>
class TypeBuilder;

class LookAtCameraOnUpdate final : public Behaviour {
public:
    static void Reflect(TypeBuilder<LookAtCameraOnUpdate>& t);

    Vector3 ExtraRot;

    void Update() override;
};

}  // namespace heft
