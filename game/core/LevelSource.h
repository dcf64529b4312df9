#pragma once
// Where the spawner takes a level from: a level prefab by path ("levels/GlassRun.json"),
// built only when that level is chosen, or an object of the scene ("@lvl_GlassRun") that
// waits inactive and is copied. A prefab keeps a restart from building every level.
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/Ref.h"

namespace heft {

class CloneContext;
class GameObject;
class Prefab;
class ReadContext;

class LevelSource {
public:
    LevelSource() = default;
    LevelSource(GameObject* levelTemplate);  // NOLINT: implicit, like assigning the object
    LevelSource(const Prefab* prefab) : prefab_(prefab) {}  // NOLINT

    // The scene object template (null for a prefab source).
    GameObject* Get() const { return object_.Get(); }
    const Prefab* prefab() const { return prefab_; }
    bool valid() const { return prefab_ || object_; }
    // The level's name: the template's, or the name of the prefab's root object.
    std::string name() const;

    bool ReadJson(const nlohmann::json& j, ReadContext& c);
    void WriteJson(nlohmann::json& out) const;
    void CloneFrom(const LevelSource& o, const CloneContext& c);

private:
    Ref<GameObject> object_;
    const Prefab* prefab_ = nullptr;
};

}  // namespace heft
