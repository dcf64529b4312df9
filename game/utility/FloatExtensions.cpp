/*
 * Adds a full turn to negative angles in some pairs: -170 and 170 become 190 and 170.
 */
#include "game/utility/FloatExtensions.h"

#include <cmath>

namespace heft {

void FloatExtensions::RemapRotation(float& from, float& to) {
    bool oppositeSigns = (from < 0.0f) != (to < 0.0f);
    if (std::fabs(from - to) >= 90.0f && oppositeSigns) {
        if (from < 0.0f) from += 360.0f;
        if (to < 0.0f) to += 360.0f;
    }
}

}  // namespace heft
