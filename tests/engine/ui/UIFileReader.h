#pragma once
// Builds UI objects from a scene-format JSON file through the type registry, for the UI
// tests (the demo screen, prefabs under content/prefabs/ui/). Handles what UI files use:
// ids, names, active, components with fields, children, "@id" and "@id/Type" references.
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/AssetDatabase.h"

namespace heft::test {

class UIFileReader : public AssetLoadContext {
public:
    explicit UIFileReader(std::string file) : AssetLoadContext(file, errors_) { errors_.quiet = true; }
    // Roots built, or empty with errors() filled when the file cannot be read.
    std::vector<GameObject*> Load();
    const DataErrors& errors() const { return errors_; }
    GameObject* Get(const std::string& id) const {
        auto it = ids_.find(id);
        return it == ids_.end() ? nullptr : it->second;
    }
    void Reference(std::string_view text, const RefSlot& slot) override;

private:
    GameObject* Build(const nlohmann::json& o, Transform* parent);
    struct Pending {
        std::string text, path;
        RefSlot slot;
    };
    DataErrors errors_;
    std::map<std::string, GameObject*> ids_;
    std::vector<Pending> pending_;
};

}  // namespace heft::test
