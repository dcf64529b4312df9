#pragma once
// Reads typed or stored text as a whole number the way players and testers write one:
// surrounding spaces and a leading '+' are fine, anything else after the digits is not.
#include <optional>
#include <string_view>

namespace heft {

std::optional<int> ParseWholeNumber(std::string_view text);

}  // namespace heft
