/*
 * Formats a vector with two decimals per axis: (1, 2.5, 0) becomes "(1.00, 2.50, 0.00)".
 */
#include "game/utility/LoggerUtility.h"

#include <cstdio>

namespace heft {

std::string LoggerUtility::Format(Vector3 v) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y),
                  static_cast<double>(v.z));
    return buf;
}

}  // namespace heft
