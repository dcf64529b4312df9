/*
 * Builds one log line from a list of integers; an empty list gives an empty line.
 */
#include "game/utility/ListUtility.h"

namespace heft {

std::string ListUtility::Format(const std::vector<int>& list) {
    std::string s;
    for (int v : list) s += " { " + std::to_string(v) + " } ";
    return s;
}

void ListUtility::Log(const std::vector<int>& list) { Debug::Log(Format(list)); }

}  // namespace heft
