#pragma once
// A colour as four bytes (vertex colours of UI and overlay geometry).
#include <cstdint>

#include "engine/math/Color.h"

namespace heft {

struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    static Color32 From(Color c);
    bool operator==(const Color32&) const = default;
};

}  // namespace heft
