/*
 * Derives the asset's name from its path: "ui/icon.big.png" gives "icon.big", while ".hidden"
 * stays whole because its dot comes first.
 */
#include "engine/data/Asset.h"

namespace heft {

void Asset::SetPath(std::string p) {
    path_ = std::move(p);
    const size_t slash = path_.find_last_of('/');
    std::string file = slash == std::string::npos ? path_ : path_.substr(slash + 1);
    const size_t dot = file.find_last_of('.');
    if (dot != std::string::npos && dot > 0) file.resize(dot);
    SetName(std::move(file));
}

}  // namespace heft
