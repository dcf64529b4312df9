/*
 * Turns the target on each tick to a curve-weighted blend of two rotations.
 */
#include "game/manipulators/workers/M_RotateOL.h"

#include "engine/reflect/TypeBuilder.h"

namespace heft {

void M_RotateOL::Reflect(TypeBuilder<M_RotateOL>& t) {
    t.Base<M_TransformBase>()
        .Field("From", &M_RotateOL::From)
        .Field("To", &M_RotateOL::To)
        .Field("Curve", &M_RotateOL::Curve)
        .Field("World", &M_RotateOL::World);
}

void M_RotateOL::DoUpdate() {
    Transform* t = transformToManipulate();
    if (!t) return Fail("DoUpdate", "no transform to manipulate");
    // The blend runs between orientations, not angles: From (0, 0, 0) and To (0, 720, 0) are the
    // same orientation, so no turn results.
    const Quaternion q = Quaternion::Lerp(Quaternion::Euler(From), Quaternion::Euler(To), Curve.Evaluate(GetRLifeTime()));
    if (World == Space::Self) t->SetLocalRotation(q);
    else t->SetRotation(q);
}

}  // namespace heft
