#pragma once
// Holds its object's world rotation (a label on a rolling ball, a shadow on a tipping prop).
#include "engine/core/Behaviour.h"
#include "engine/math/Quaternion.h"

namespace heft {

template <class T>
class TypeBuilder;

class FixedRotation final : public Behaviour {
public:
    static void Reflect(TypeBuilder<FixedRotation>& t);

    Quaternion rotation = Quaternion::identity();
    bool makeFix = true;

    void Update() override;
};

}  // namespace heft
