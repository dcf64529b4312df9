/*
 * Registers the curve, the timer and both end colours by name for reflection.
 */
#include "game/utility/ColorLerp.h"

#include "engine/reflect/TypeBuilder.h"

namespace heft {

void ColorLerp::Reflect(TypeBuilder<ColorLerp>& t) {
    t.Field("Curve", &ColorLerp::Curve).Field("Timer", &ColorLerp::Timer).Field("From", &ColorLerp::From).Field("To", &ColorLerp::To);
}

}  // namespace heft
