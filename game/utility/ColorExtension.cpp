/*
 * Parses colour text, falling back to opaque magenta when parsing fails.
 */
#include "game/utility/ColorExtension.h"

namespace heft {

Color ColorExtension::HexColor(std::string_view text) {
    Color c;
    if (Color::TryParseHtmlString(text, c)) return c;
    return Color(1, 0, 1, 1);
}

}  // namespace heft
