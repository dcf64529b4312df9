#pragma once
// Scene and prefab files: a JSON list of objects.
//   [{"id": "door", "name": "Door", "tag": "Untagged", "layer": 0, "active": true,
//     "transform": {"localPosition": [0, 1, 5], "localRotation": [0, 90, 0], "localScale": [1, 1, 1]},
//     "components": [{"type": "Wall", "KeyObject": "@key", "OpenOnCollision": true}],
//     "children": [ ... ]},
//    {"id": "w2", "prefab": "prefabs/glass_wall.json", "name": "Glass 2",
//     "overrides": {"pane": {"active": false, "GlassWall": {"Strength": 3}}},
//     "components": [ ... added ... ], "children": [ ... added ... ]}]
// References: "@id" (the object, or its first component of the field's type), "@id/Type"
// (its first component of that type), "@inst/id/Type" (into a prefab instance's objects).
// Override keys name objects of the prefab by id ("pane", "inner/pane" into a nested
// prefab; "." or the root's own id for the root); their values set object properties
// (name, tag, layer, active, transform) and component fields by component type name.
// Every problem is reported with file, JSON path and reason; the bad object or field is
// skipped and loading goes on.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/DataError.h"

namespace heft {

class GameObject;
class Scene;
class Transform;
class Prefab;

// Builds the objects of a content file into `scene` (the active scene). False when
// anything was wrong (what could be built still is).
bool LoadSceneFile(const std::string& path, Scene& scene, DataErrors* errors = nullptr);

// Builds objects from a parsed document (`file` names it in messages) under `parent`
// (null: roots of the active scene). Roots built are appended to `roots`.
bool LoadObjects(const nlohmann::json& doc, const std::string& file, Transform* parent, DataErrors& errors,
                 std::vector<GameObject*>* roots = nullptr);
// Same from JSON text (invalid JSON is reported with line and column).
bool LoadObjectsFromText(std::string_view text, const std::string& file, Transform* parent, DataErrors& errors,
                         std::vector<GameObject*>* roots = nullptr);

// One root built from a prefab asset (its file's single root object).
GameObject* BuildPrefab(const Prefab& prefab, Transform* parent, DataErrors& errors);

}  // namespace heft
