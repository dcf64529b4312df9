#pragma once
#include <string_view>

#include "engine/math/Color.h"
#include "game/utility/ColorExtension.h"

namespace heft {

struct ColorUtitlity {
    // Same conversion as ColorExtension::HexColor.
    static Color HTMLColor(std::string_view text) { return ColorExtension::HexColor(text); }
};

}  // namespace heft
