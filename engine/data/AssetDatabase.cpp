/*
 * Loads assets by content path and owns them in one table, so repeated requests share an object. A
 * path is normalized, looked up and, if new, handed to a loader chosen by extension; JSON files
 * then go by their content to a prefab, a registered loader or the type registry. A loader may ask
 * its context for other assets, which re-enters the load, so the paths in progress are tracked to
 * detect cycles. Failures are kept in the table too and are not retried until it is cleared.
 */
#include "engine/data/AssetDatabase.h"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/Debug.h"
#include "engine/core/Object.h"
#include "engine/data/JsonFile.h"
#include "engine/data/Prefab.h"
#include "engine/reflect/Serialize.h"
#include "engine/reflect/TypeRegistry.h"

namespace heft {

namespace {
struct Entry {
    std::unique_ptr<Asset> asset;  // null: the load failed
    std::string failure;
};

// Lets the asset table be searched by a string_view without building a string.
struct PathHash {
    using is_transparent = void;
    // Stored strings convert to the same view, so keys and lookups hash alike.
    size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};

struct State {
    std::string root;
    std::unordered_map<std::string, Entry, PathHash, std::equal_to<>> assets;
    // loading and loadingOrder hold the same paths: the set for a quick cycle check, the list for
    // the chain in the message.
    std::unordered_set<std::string> loading;
    std::vector<std::string> loadingOrder;
    std::unordered_map<std::string, AssetDatabase::JsonLoader> jsonLoaders;
    std::unordered_map<std::string, AssetDatabase::FileLoader> fileLoaders;
};

State& S() {
    static State s = [] {
        // The object table must outlive the assets (they unregister from it when freed
        // at exit), so it is made first and destroyed last.
        { Object probe; }
        State st;
        const char* env = std::getenv("HEFT_CONTENT_DIR");
        // A variable that is set but empty counts as unset.
        st.root = env && *env ? env : "content";
        return st;
    }();
    return s;
}

// The lowercase extension with its dot: "art/Tree.PNG" gives ".png". In "v1.2/readme" the last dot
// belongs to a folder, so the result is empty.
std::string Extension(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    std::string ext = path.substr(dot);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

// The asset itself when it is a `want`; else null with `reason`.
Object* CheckFieldType(Asset* a, const std::type_info& want, const char* wantName, std::string& reason) {
    // A field of type Asset or Object takes any asset. If either type is not registered there is
    // nothing to compare, and the asset is accepted as well.
    if (want != typeid(Asset) && want != typeid(Object)) {
        const TypeInfo* wt = TypeRegistry::Instance().Find(std::type_index(want));
        const TypeInfo* at = TypeRegistry::Instance().TypeOf(*a);
        if (wt && at && !at->IsA(*wt)) {
            reason = "asset '" + a->path() + "' is a " + at->name + ", expected " + wantName;
            return nullptr;
        }
    }
    return a;
}

// A list at the top level becomes a Prefab; an object is built according to its "type". Null means
// failure, with the reason already added to the context.
std::unique_ptr<Asset> LoadJsonAsset(const std::string& full, AssetLoadContext& ctx) {
    nlohmann::json doc;
    std::string reason;
    if (!ReadJsonFile(full, doc, reason)) {
        ctx.Error(reason);
        return nullptr;
    }
    if (doc.is_array()) {
        auto p = std::make_unique<Prefab>();
        p->SetDocument(std::move(doc));
        return p;
    }
    if (!doc.is_object()) {
        ctx.Error("expected an object with \"type\" or a list of objects");
        return nullptr;
    }
    auto typeIt = doc.find("type");
    if (typeIt == doc.end() || !typeIt->is_string()) {
        PathScope s(ctx, "type");
        ctx.Error(typeIt == doc.end() ? "missing asset type" : "wrong value type: expected a string");
        return nullptr;
    }
    const std::string& typeName = typeIt->get_ref<const std::string&>();
    // Registered loaders come before the type registry, so one can take over a type name that the
    // registry also knows.
    if (auto l = S().jsonLoaders.find(typeName); l != S().jsonLoaders.end()) return l->second(doc, ctx);
    const TypeInfo* t = TypeRegistry::Instance().Find(typeName);
    if (!t || t->kind != TypeKind::Asset || !t->createObject) {
        PathScope s(ctx, "type");
        ctx.Error(t ? "type '" + typeName + "' is not a data asset type" : "unknown type '" + typeName + "'");
        return nullptr;
    }
    std::unique_ptr<Object> obj = t->createObject();
    auto* asset = dynamic_cast<Asset*>(obj.get());
    if (!asset) {
        ctx.Error("type '" + typeName + "' is not an Asset");
        return nullptr;
    }
    void* self = t->fromObject(obj.get());
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (it.key() == "type") continue;
        // A fresh copy for each key, so self still points at the whole asset for the next key and
        // for AfterRead.
        void* fieldSelf = self;
        const FieldInfo* f = t->FindField(it.key(), fieldSelf);
        PathScope s(ctx, it.key());
        if (!f) {
            // An unknown field is reported but does not fail the load: the other fields are still
            // read and the asset is returned.
            ctx.Error("unknown field '" + it.key() + "' on " + typeName);
            continue;
        }
        f->read(fieldSelf, it.value(), ctx);
    }
    t->AfterRead(self);
    // obj and asset are the same object, so obj must let go before the new pointer takes over, or
    // it would be deleted twice.
    obj.release();
    return std::unique_ptr<Asset>(asset);
}
}  // namespace

void AssetLoadContext::Error(std::string_view reason) { errors_.Add(file_, Path(), std::string(reason)); }

// A failure is recorded at the place in the referring file. Errors inside the referenced asset go
// into the same list.
Object* AssetLoadContext::LoadAsset(std::string_view path, const std::type_info& want, const char* wantName) {
    std::string reason;
    Object* o = AssetDatabase::LoadForField(path, want, wantName, errors_, reason);
    if (!o) Error(reason);
    return o;
}

Object* AssetDatabase::LoadForField(std::string_view path, const std::type_info& want, const char* wantName,
                                    DataErrors& errors, std::string& reason) {
    // Loading a scene asks for the same few assets thousands of times: an already loaded one
    // named by its normal path is answered without building strings. (An asset still loading
    // is not in the table yet, so the cycle check below still sees it.)
    Asset* a = nullptr;
    if (IsNormalContentPath(path)) {
        if (auto it = S().assets.find(path); it != S().assets.end() && it->second.asset) a = it->second.asset.get();
    }
    if (a) return CheckFieldType(a, want, wantName, reason);
    std::string norm;
    if (!NormalizeContentPath(path, norm, reason)) {
        reason = "asset '" + std::string(path) + "': " + reason;
        return nullptr;
    }
    // Must come before LoadWith, which checks only the table and would recurse without end. If
    // a.json needs b.json and b.json needs a.json, the order holds both and the message reads
    // "a.json -> b.json -> a.json".
    if (S().loading.count(norm)) {
        std::string chain;
        for (const std::string& p : S().loadingOrder) chain += p + " -> ";
        reason = "reference cycle: " + chain + norm;
        return nullptr;
    }
    a = LoadWith(norm, errors, "");
    if (!a) {
        auto it = S().assets.find(norm);
        reason = "asset '" + norm + "' did not load";
        if (it != S().assets.end() && !it->second.failure.empty()) reason += " (" + it->second.failure + ")";
        return nullptr;
    }
    return CheckFieldType(a, want, wantName, reason);
}

// Strips trailing slashes, since FullPath adds its own, but keeps a lone "/". Assets already in
// the table stay there.
void AssetDatabase::SetContentRoot(std::string dir) {
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    S().root = std::move(dir);
}

const std::string& AssetDatabase::contentRoot() { return S().root; }

// An empty result means the path was not acceptable; whether the file exists is not checked.
std::string AssetDatabase::FullPath(std::string_view contentPath, std::string* reason) {
    std::string norm, why;
    if (!NormalizeContentPath(contentPath, norm, why)) {
        if (reason) *reason = why;
        return {};
    }
    return S().root + "/" + norm;
}

// Never starts a load. Null can mean a bad path, one not requested yet or a failed load.
Asset* AssetDatabase::Find(std::string_view path) {
    std::string norm, reason;
    if (!NormalizeContentPath(path, norm, reason)) return nullptr;
    auto it = S().assets.find(norm);
    return it == S().assets.end() ? nullptr : it->second.asset.get();
}

// The common load path. An earlier failure is answered from the table as null without adding an
// error, so callers that need the reason must look up the entry.
Asset* AssetDatabase::LoadWith(std::string_view path, DataErrors& errors, const std::string&) {
    State& s = S();
    if (IsNormalContentPath(path)) {
        if (auto it = s.assets.find(path); it != s.assets.end()) return it->second.asset.get();
    }
    std::string norm, reason;
    if (!NormalizeContentPath(path, norm, reason)) {
        errors.Add(std::string(path), "", reason);
        return nullptr;
    }
    if (auto it = s.assets.find(norm); it != s.assets.end()) return it->second.asset.get();
    s.loading.insert(norm);
    s.loadingOrder.push_back(norm);
    AssetLoadContext ctx(norm, errors);
    // Marks where this load's errors begin: with 3 already listed, the first new one is list()[3]
    // and becomes the stored failure. It may come from a nested asset, which is then the
    // underlying cause.
    const size_t before = errors.size();
    const std::string full = s.root + "/" + norm;
    const std::string ext = Extension(norm);
    std::unique_ptr<Asset> asset;
    // Loaders by extension come first, so one registered for ".json" replaces the built-in JSON
    // handling.
    if (auto l = s.fileLoaders.find(ext); l != s.fileLoaders.end()) {
        asset = l->second(full, ctx);
    } else if (ext == ".json") {
        asset = LoadJsonAsset(full, ctx);
    } else {
        ctx.Error("no loader for '" + (ext.empty() ? std::string("(no extension)") : ext) + "' files");
    }
    // Nested loads have removed their own paths by now, so the last in the order is this one.
    s.loading.erase(norm);
    s.loadingOrder.pop_back();
    Entry e;
    if (asset) {
        // Set only after loading, so a loader cannot rely on the asset's path or name.
        asset->SetPath(norm);
    } else {
        e.failure = errors.size() > before ? errors.list()[before].reason : "unknown reason";
    }
    e.asset = std::move(asset);
    Asset* raw = e.asset.get();
    // Stored by key only now, because nested loads may have added entries to the table meanwhile.
    s.assets[norm] = std::move(e);
    return raw;
}

Asset* AssetDatabase::Load(std::string_view path, DataErrors& errors) { return LoadWith(path, errors, ""); }

Asset* AssetDatabase::Load(std::string_view path, const std::type_info& want, bool (*fits)(Asset*)) {
    DataErrors errors;
    Asset* a = LoadWith(path, errors, "");
    // A misfit gives null to this caller only; the asset stays loaded for others.
    if (a && fits && !fits(a)) {
        const TypeInfo* at = TypeRegistry::Instance().TypeOf(*a);
        Debug::LogError(Str(path, ": asset is a ", at ? at->name : detail::DynamicTypeName(*a), ", expected ",
                            detail::TypeNameOf(want)));
        return nullptr;
    }
    if (!a && errors.empty()) {
        // Failed earlier: say so again for this caller, briefly.
        auto it = S().assets.find(std::string(path));
        if (it != S().assets.end()) Debug::LogError(Str(path, ": asset failed to load (", it->second.failure, ")"));
    }
    return a;
}

void AssetDatabase::RegisterJsonLoader(std::string typeName, JsonLoader loader) {
    S().jsonLoaders[std::move(typeName)] = std::move(loader);
}

// Brought to the form Extension() returns, so "PNG" and ".png" register the same loader. An empty
// extension stays empty and serves files without one.
void AssetDatabase::RegisterFileLoader(std::string extension, FileLoader loader) {
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (!extension.empty() && extension[0] != '.') extension.insert(extension.begin(), '.');
    S().fileLoaders[std::move(extension)] = std::move(loader);
}

// The first asset at a path wins: a later one is freed and the existing one returned, so callers
// must use the result and not their old pointer. An entry left by a failed load is filled in.
Asset* AssetDatabase::Add(std::string path, std::unique_ptr<Asset> asset) {
    std::string norm, reason;
    if (!asset || !NormalizeContentPath(path, norm, reason)) return nullptr;
    auto& e = S().assets[norm];
    if (e.asset) return e.asset.get();
    asset->SetPath(norm);
    e.asset = std::move(asset);
    e.failure.clear();
    return e.asset.get();
}

// Frees the assets, so raw pointers to them dangle. Failures are forgotten too, and those paths
// can be tried again; the root and the loaders stay.
void AssetDatabase::UnloadAll() { S().assets.clear(); }

size_t AssetDatabase::loadedCount() {
    size_t n = 0;
    // Failed entries add 0: five entries with two failures count as 3.
    for (auto& [k, e] : S().assets) n += e.asset != nullptr;
    return n;
}

}  // namespace heft
