/*
 * Registers the curve, the timer and both end rotations with the type builder under their member
 * names.
 */
#include "game/utility/QuaternionLerp.h"

#include "engine/reflect/TypeBuilder.h"

namespace heft {

void QuaternionLerp::Reflect(TypeBuilder<QuaternionLerp>& t) {
    t.Field("Curve", &QuaternionLerp::Curve)
        .Field("Timer", &QuaternionLerp::Timer)
        .Field("From", &QuaternionLerp::From)
        .Field("To", &QuaternionLerp::To);
}

}  // namespace heft
