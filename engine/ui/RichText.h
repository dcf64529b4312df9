#pragma once
// Splits text into characters with the colour and weight markup gives them:
// <color=#RRGGBB>..</color> (also #RRGGBBAA and colour names) and <b>..</b>, nestable.
// A tag that is not well formed stays in the text as written.
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace heft {

struct RichChar {
    char32_t codepoint = 0;
    Color color;
    bool bold = false;
};

class RichText {
public:
    // Appends to out (cleared first); base is the colour of unmarked characters.
    static void Parse(std::string_view text, Color base, bool richText, std::vector<RichChar>& out);
    // Removes well-formed markup, keeping the characters.
    static std::string Strip(std::string_view text);
};

}  // namespace heft
