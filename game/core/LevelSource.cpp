/*
 * Holds a level as either a scene object or a prefab, and reads, writes and copies that choice.
 * ReadJson picks the kind from the text, and a set prefab takes precedence when writing.
 */
#include "game/core/LevelSource.h"

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/data/Prefab.h"
#include "engine/reflect/ValueOps.h"

namespace heft {

LevelSource::LevelSource(GameObject* levelTemplate) : object_(levelTemplate) {}

std::string LevelSource::name() const {
    if (GameObject* go = object_.Get()) return go->name();
    if (!prefab_) return {};
    const nlohmann::json& doc = prefab_->document();
    // A document may be an array of objects, whose first element is taken as the root, or a single
    // object.
    const nlohmann::json* root = doc.is_array() && !doc.empty() ? &doc[0] : &doc;
    if (root->is_object()) {
        auto it = root->find("name");
        if (it != root->end() && it->is_string()) return it->get<std::string>();
    }
    return prefab_->name();
}

bool LevelSource::ReadJson(const nlohmann::json& j, ReadContext& c) {
    // Both are cleared first, so reading over an old value can't leave the other kind behind.
    object_ = nullptr;
    prefab_ = nullptr;
    if (j.is_string() && !j.get_ref<const std::string&>().empty() && j.get_ref<const std::string&>()[0] == '@')
        return ReadValue(object_, j, c);
    Prefab* p = nullptr;
    const bool ok = ReadValue(p, j, c);
    prefab_ = p;
    return ok;
}

void LevelSource::WriteJson(nlohmann::json& out) const {
    if (prefab_) out = prefab_->path();
    else WriteValue(object_, out);
}

void LevelSource::CloneFrom(const LevelSource& o, const CloneContext& c) {
    CopyValue(object_, o.object_, c);
    // The prefab is not owned, so both copies point at the same one.
    prefab_ = o.prefab_;
}

}  // namespace heft
