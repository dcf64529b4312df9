#pragma once
// Loads each asset once per run by its content-relative path and shares it.
//   Material* m = AssetDatabase::Load<Material>("assets/materials/ground.json");
// JSON assets carry "type": a registered data-asset type (filled field by field from the
// registry) or a type with a loader of its own (RegisterJsonLoader("Mesh", ...)). Scene
// and prefab files (a JSON list of objects) load as Prefab. Other files load by
// extension (RegisterFileLoader(".png", ...)). A failed load is logged once, naming the
// file and reason, and answers null from then on.
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/data/Asset.h"
#include "engine/data/DataError.h"
#include "engine/reflect/ReadContext.h"

namespace heft {

// Reading one content file: errors carry its path, and assets it names load through the
// database (with cycle detection). Loaders receive one.
class AssetLoadContext : public ReadContext {
public:
    AssetLoadContext(std::string file, DataErrors& errors) : file_(std::move(file)), errors_(errors) {}
    void Error(std::string_view reason) override;
    Object* LoadAsset(std::string_view path, const std::type_info& want, const char* wantName) override;
    const std::string& file() const { return file_; }
    DataErrors& errors() { return errors_; }

private:
    std::string file_;
    DataErrors& errors_;
};

class AssetDatabase {
public:
    using JsonLoader = std::function<std::unique_ptr<Asset>(const nlohmann::json& doc, AssetLoadContext& ctx)>;
    using FileLoader = std::function<std::unique_ptr<Asset>(const std::string& fullPath, AssetLoadContext& ctx)>;

    // The folder content paths are relative to (default "content", or $HEFT_CONTENT_DIR).
    static void SetContentRoot(std::string dir);
    static const std::string& contentRoot();
    // Full file path for a content path; empty (reason set) when the path is not safe.
    static std::string FullPath(std::string_view contentPath, std::string* reason = nullptr);

    template <class T>
    static T* Load(std::string_view path) {
        return static_cast<T*>(Load(path, typeid(T), [](Asset* a) { return dynamic_cast<T*>(a) != nullptr; }));
    }
    static Asset* Load(std::string_view path) { return Load(path, typeid(Asset), nullptr); }
    // Loads with errors going to `errors` (the validator); the asset is cached as usual.
    static Asset* Load(std::string_view path, DataErrors& errors);
    // Already loaded (or failed); does not load.
    static Asset* Find(std::string_view path);

    // For field readers: the asset at `path` if it loads and is a `want`; else null with
    // `reason` ("asset 'x' did not load (...)", "reference cycle: ...", "... is a Mesh, expected Material").
    static Object* LoadForField(std::string_view path, const std::type_info& want, const char* wantName,
                                DataErrors& errors, std::string& reason);

    static void RegisterJsonLoader(std::string typeName, JsonLoader loader);
    static void RegisterFileLoader(std::string extension, FileLoader loader);
    // An asset made in code, under a path (tests, generated assets). Replaces nothing.
    static Asset* Add(std::string path, std::unique_ptr<Asset> asset);
    // Frees every asset (end of run, tests).
    static void UnloadAll();
    static size_t loadedCount();

private:
    static Asset* Load(std::string_view path, const std::type_info& want, bool (*fits)(Asset*));
    friend class AssetLoadContext;
    static Asset* LoadWith(std::string_view path, DataErrors& errors, const std::string& requestedBy);
};

}  // namespace heft
