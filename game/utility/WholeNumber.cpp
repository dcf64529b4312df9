/*
 * Trims the text and parses it as a decimal int, giving no value when it is empty, has leftovers
 * or overflows int.
 */
#include "game/utility/WholeNumber.h"

#include <charconv>

namespace heft {

std::optional<int> ParseWholeNumber(std::string_view s) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    // from_chars accepts a minus but no plus, so a plus is dropped first; "+-5" keeps its plus and
    // is refused.
    if (s.size() > 1 && s.front() == '+' && s[1] != '-') s.remove_prefix(1);
    int v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return v;
}

}  // namespace heft
