/*
 * Turns a JSON list of scenes into the build list that the scene manager works from. ReadBuildList
 * checks the file entry by entry, collecting problems and keeping what is usable. LoadBuildList
 * then wraps each kept path in a callback that loads the scene when the manager asks for it. No
 * scene is opened here; reading just checks that its file exists.
 */
#include "engine/data/BuildList.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/core/SceneManager.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/JsonFile.h"
#include "engine/data/SceneLoader.h"
#include "engine/reflect/ValueOps.h"

namespace heft {

namespace {
// Cuts the folders, then the last extension: "scenes/level.json" gives "level". A dot in first
// place is kept, so a name such as ".json" does not become empty.
std::string Stem(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    std::string f = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t dot = f.find_last_of('.');
    if (dot != std::string::npos && dot > 0) f.resize(dot);
    return f;
}
}  // namespace

bool ReadBuildList(const std::string& path, std::vector<BuildListEntry>& out, DataErrors& errors) {
    out.clear();
    // The caller may pass in errors from earlier files, so success is judged by whether the list
    // grew during this call.
    const size_t before = errors.size();
    std::string file, reason;
    if (!NormalizeContentPath(path, file, reason)) {
        errors.Add(path, "", reason);
        return false;
    }
    nlohmann::json doc;
    if (!ReadJsonFile(AssetDatabase::FullPath(file), doc, reason)) {
        errors.Add(file, "", reason);
        return false;
    }
    const nlohmann::json* list = &doc;
    // Start of the JSON path in messages: the third entry is "$[2]" in a bare list and
    // "$.scenes[2]" in the object form.
    std::string base = "$";
    if (doc.is_object()) {
        auto it = doc.find("scenes");
        if (it == doc.end()) {
            errors.Add(file, "$", "missing \"scenes\"");
            return false;
        }
        for (auto k = doc.begin(); k != doc.end(); ++k)
            if (k.key() != "scenes") errors.Add(file, "$." + k.key(), "unknown field '" + k.key() + "'");
        list = &*it;
        base = "$.scenes";
    }
    if (!list->is_array()) {
        errors.Add(file, base, std::string("wrong value type: expected a list of scene paths, got ") + detail::JsonKind(*list));
        return false;
    }
    for (size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& e = (*list)[i];
        const std::string at = base + "[" + std::to_string(i) + "]";
        BuildListEntry entry;
        if (e.is_string()) {
            entry.path = e.get<std::string>();
        } else if (e.is_object() && e.contains("path") && e["path"].is_string()) {
            entry.path = e["path"].get<std::string>();
            if (e.contains("name")) {
                // A name of the wrong type is reported, but the entry stays and gets its name from
                // the file.
                if (e["name"].is_string()) entry.name = e["name"].get<std::string>();
                else errors.Add(file, at + ".name", "wrong value type: expected a string");
            }
        } else {
            errors.Add(file, at, "expected a scene path or {\"name\", \"path\"}");
            continue;
        }
        std::string norm;
        if (!NormalizeContentPath(entry.path, norm, reason)) {
            errors.Add(file, at, "scene '" + entry.path + "': " + reason);
            continue;
        }
        entry.path = norm;
        // The error_code overload reports a file system failure as false instead of throwing, so
        // an unreadable path ends up as a missing scene.
        if (std::error_code ec; !std::filesystem::is_regular_file(AssetDatabase::FullPath(norm), ec)) {
            errors.Add(file, at, "scene '" + norm + "' does not exist");
            continue;
        }
        if (entry.name.empty()) entry.name = Stem(norm);
        out.push_back(std::move(entry));
    }
    return errors.size() == before;
}

bool LoadBuildList(const std::string& path) {
    DataErrors errors;
    std::vector<BuildListEntry> list;
    const bool ok = ReadBuildList(path, list, errors);
    std::vector<SceneEntry> scenes;
    for (BuildListEntry& e : list) {
        // The callback outlives the local list, so it captures its own copy of the path.
        std::string p = e.path;
        scenes.push_back({std::move(e.name), [p](Scene& s) { return LoadSceneFile(p, s); }});
    }
    // A partly bad list is still installed with its good scenes, though the result is false. When
    // the read fails and leaves no scene, the manager's current list stays as it was.
    if (!scenes.empty() || ok) SceneManager::SetBuildList(std::move(scenes));
    return ok;
}

}  // namespace heft
