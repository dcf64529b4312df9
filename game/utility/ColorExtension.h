#pragma once
#include <string_view>

#include "engine/math/Color.h"

namespace heft {

struct ColorExtension {
    // The colour of an HTML colour text ("#RRGGBB", "#RRGGBBAA", names); magenta when unreadable.
    static Color HexColor(std::string_view text);
};

}  // namespace heft
