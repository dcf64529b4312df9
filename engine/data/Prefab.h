#pragma once
// A prefab (or scene) file: a JSON list of objects, kept parsed. Instantiate builds a
// fresh hierarchy from it each time; prefab instances inside other files name it by path.
#include <nlohmann/json.hpp>

#include "engine/data/Asset.h"

namespace heft {

class Prefab : public Asset {
public:
    const nlohmann::json& document() const { return document_; }
    void SetDocument(nlohmann::json doc) { document_ = std::move(doc); }

private:
    nlohmann::json document_;
};

}  // namespace heft
