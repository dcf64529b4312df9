#pragma once
// The checks of `heft validate`: every scene, prefab and asset file under a content
// folder is loaded against the registry (types must be registered first) and every
// problem is listed with its file.
#include <string>
#include <vector>

#include "engine/data/DataError.h"

namespace heft {

struct ValidationReport {
    DataErrors errors;
    std::vector<std::string> notes;  // nothing wrong, but worth saying (nothing to check, skipped files)
    size_t filesChecked = 0;
};

// Uses `dir` as the content root while it runs (restored after). Builds scene and
// prefab files under an inactive holder, so no component wakes up.
void ValidateContent(const std::string& dir, ValidationReport& report);

}  // namespace heft
