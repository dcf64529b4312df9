/*
 * Wraps an angle in degrees: 540 gives 180, 190 gives -170, and infinities and NaN come back
 * unchanged.
 */
#include "game/utility/VectorExtensions.h"

#include <cmath>

namespace heft {

float VectorExtensions::RemapRotation(float angle) {
    if (!std::isfinite(angle)) return angle;
    angle = std::fmod(angle, 360.0f);
    if (angle > 180.0f) angle -= 360.0f;
    if (angle < -180.0f) angle += 360.0f;
    return angle;
}

}  // namespace heft
