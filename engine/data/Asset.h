#pragma once
// Base of every asset: a shared object loaded once per run from a file under content/.
// name() is the file name without extension (stored settings are keyed by it); path()
// is the content-relative path it was loaded from.
#include <string>

#include "engine/core/Object.h"

namespace heft {

class Asset : public Object {
public:
    // Marks asset types: a raw `T*` field of an asset type is read as a content path.
    static constexpr bool kIsAsset = true;

    const std::string& path() const { return path_; }
    void SetPath(std::string p);

private:
    std::string path_;
};

}  // namespace heft
