/*
 * Converts a float colour to bytes, clamping each channel to 0..1 and rounding, so 0.5 becomes
 * 128.
 */
#include "engine/math/Color32.h"

#include <algorithm>
#include <cmath>

namespace heft {

Color32 Color32::From(Color c) {
    auto b = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

}  // namespace heft
