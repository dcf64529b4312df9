/*
 * Checks a content folder by really loading it and collecting what goes wrong in the caller's
 * report. ValidateContent points the asset database at the folder, makes sure an engine and a
 * scene exist, reads the build list, then walks the remaining files in sorted order. JSON arrays
 * go to CheckObjects, which builds their objects and throws them away; other JSON documents go to
 * the asset database. The previous content root is put back at the end.
 */
#include "engine/data/Validator.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/BuildList.h"
#include "engine/data/JsonFile.h"
#include "engine/data/SceneLoader.h"

namespace heft {

namespace fs = std::filesystem;

namespace {
// Files read by their own systems with formats of their own.
bool OwnFormat(const std::string& rel) { return rel.rfind("settings/", 0) == 0 || rel == "build.json"; }

// Whatever gets built hangs under the holder, so destroying the holder removes it all before the
// next file. The holder must be inactive before loading starts. The loader's result can be ignored
// because problems land in report.errors.
void CheckObjects(const nlohmann::json& doc, const std::string& rel, ValidationReport& report) {
    Engine::ConstructionScope scope;
    GameObject* holder = GameObject::Create("validate");
    if (!holder) return;
    holder->SetActive(false);
    LoadObjects(doc, rel, holder->transform(), report.errors, nullptr);
    Object::DestroyImmediate(holder);
}
}  // namespace

void ValidateContent(const std::string& dir, ValidationReport& report) {
    report.errors.quiet = true;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) {
        report.errors.Add(dir, "", "no such content folder");
        return;
    }
    const std::string oldRoot = AssetDatabase::contentRoot();
    AssetDatabase::UnloadAll();
    AssetDatabase::SetContentRoot(dir);
    std::unique_ptr<Engine> own;
    // An engine that is already running is reused; one made here lives until the function returns,
    // so it outlasts the final unload.
    if (!Engine::current()) own = std::make_unique<Engine>();
    if (!Engine::current()->activeScene()) Engine::current()->CreateEmptyScene("Validate");

    const fs::path root(dir);
    if (fs::exists(root / "build.json", ec)) {
        std::vector<BuildListEntry> scenes;
        ReadBuildList("build.json", scenes, report.errors);
        ++report.filesChecked;
        // With errors present, an empty list may just mean the read failed, so the note is held
        // back.
        if (scenes.empty() && report.errors.empty()) report.notes.push_back("build.json lists no scenes");
    } else {
        report.notes.push_back("no build.json: no scene list to check");
    }

    std::vector<std::string> files;
    for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        files.push_back(fs::relative(it->path(), root, ec).generic_string());
    }
    // Directory iteration order is unspecified; sorting keeps reports comparable between runs.
    std::sort(files.begin(), files.end());
    size_t skipped = 0;
    for (const std::string& rel : files) {
        if (OwnFormat(rel)) continue;
        const std::string ext = fs::path(rel).extension().string();
        // The match is exact and includes the dot: "a.JSON" counts as skipped.
        if (ext != ".json") {
            ++skipped;  // binary files load through their systems' loaders at run time
            continue;
        }
        ++report.filesChecked;
        nlohmann::json doc;
        std::string reason;
        if (!ReadJsonFile((root / rel).string(), doc, reason)) {
            report.errors.Add(rel, "", reason);
            continue;
        }
        if (doc.is_array()) CheckObjects(doc, rel, report);
        else AssetDatabase::Load(rel, report.errors);
    }
    if (skipped) report.notes.push_back(std::to_string(skipped) + " non-JSON files not checked");
    if (report.filesChecked == 0) report.notes.push_back("nothing to check in " + dir);

    AssetDatabase::UnloadAll();
    AssetDatabase::SetContentRoot(oldRoot);
}

}  // namespace heft
