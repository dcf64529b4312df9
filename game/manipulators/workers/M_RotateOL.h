#pragma once
// Blends the target's rotation between two Euler rotations over the life time (local
// with Space::Self).
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "game/manipulators/M_TargetBases.h"

namespace heft {

class M_RotateOL final : public M_TransformBase {
public:
    static void Reflect(TypeBuilder<M_RotateOL>& t);

    Vector3 From;
    Vector3 To;
    AnimationCurve Curve = AnimationCurve::Linear(0, 0, 1, 1);
    Space World = Space::World;

    void DoUpdate() override;
};

}  // namespace heft
