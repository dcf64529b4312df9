/*
 * Builds live objects from JSON lists of objects, for scenes, loose text and prefabs. A Builder
 * walks the document depth first, creating objects and reading their fields, while a FileScope for
 * each file or prefab instance collects ids and postpones "@id" references. When a file's objects
 * exist, its scope resolves those references, so an object may refer to one declared later. A
 * prefab instance is built and resolved in its own scope first; the file that contains it then
 * applies its changes on top. Problems are added to an error list and the build goes on where it
 * can, so a load that reports errors may still have made objects.
 */
#include "engine/data/SceneLoader.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <algorithm>
#include <cstdint>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectStorage.h"
#include "engine/core/OpenMap.h"
#include "engine/core/Scene.h"
#include "engine/core/SessionState.h"
#include "engine/core/Spares.h"
#include "engine/data/AssetDatabase.h"
#include "engine/data/JsonFile.h"
#include "engine/data/Prefab.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/reflect/ValueOps.h"

namespace heft {

namespace {

using nlohmann::json;

class FileScope;

// Where an id was declared, and what it names.
struct IdEntry {
    GameObject* object = nullptr;
    // Null for a plain object, which is where Walk stops descending.
    FileScope* nested = nullptr;  // the instance's own scope, for a prefab instance
    size_t pathAt = 0, pathLength = 0;  // where the id was declared, in the scope's id paths
};

// A file's ids. Keys are views of the id strings in the document being built (it outlives
// the build); cleared tables keep their capacity for the next file.
using IdTable = OpenMap<std::string_view, IdEntry, TextHash>;

// The objects of one file, or of one prefab instance: ids resolve inside it.
class FileScope : public ReadContext {
public:
    FileScope(const std::string& file, DataErrors& errors) { Reuse(file, errors); }

    // Scopes are kept between loads (a scene holds hundreds of prefab instances): a reused
    // one keeps the capacity of its buffers and starts empty.
    void Reuse(const std::string& file, DataErrors& errors) {
        // A spare scope still holds the ids of its last build, and those views may point into a
        // document that is gone. Clearing them here, before any lookup, is what makes reuse
        // possible.
        file_.assign(file);
        errors_ = &errors;
        ids.Clear();
        pending_.clear();
        paths_.clear();
        idPaths_.clear();
        ResetPath();
    }

    void Error(std::string_view reason) override { errors_->Add(file_, Path(), std::string(reason)); }
    void ErrorAt(const std::string& path, std::string reason) { errors_->Add(file_, path, std::move(reason)); }
    void Reference(std::string_view text, const RefSlot& slot) override {
        // Paths are kept in one buffer: most references resolve and never need theirs. The
        // text is a string of the document being built, which outlives the build.
        const size_t at = paths_.size();
        // The reference is only noted here, since its id may not be declared yet: the first object
        // of a file can name the third. ResolveAll sets it through the slot later, so the slot's
        // target has to stay alive until then.
        AppendPath(paths_);
        pending_.push_back({slot, text, at, paths_.size() - at});
    }
    Object* LoadAsset(std::string_view path, const std::type_info& want, const char* wantName) override {
        // A failed load is reported at the field's own path, and the caller gets null.
        std::string reason;
        Object* o = AssetDatabase::LoadForField(path, want, wantName, *errors_, reason);
        if (!o) Error(reason);
        return o;
    }

    const std::string& file() const { return file_; }
    DataErrors& errors() { return *errors_; }

    IdTable ids;

    // Declares `id` at the current path. Paths live in one buffer: only a duplicate needs one.
    void DeclareId(std::string_view id, GameObject* object, FileScope* nested) {
        // The id must already have passed ReadId, which is where duplicates are refused. The path
        // is kept as a start and length in idPaths_, because that buffer may move as it grows.
        const size_t at = idPaths_.size();
        AppendPath(idPaths_);
        ids.Set(id, {object, nested, at, idPaths_.size() - at});
    }
    std::string DeclaredAt(const IdEntry& e) const { return idPaths_.substr(e.pathAt, e.pathLength); }

    // Walks "a/b/c" through nested prefab scopes as far as segments are ids there.
    // Returns the object and leaves `rest` at the first segment that is not an id.
    const IdEntry* Walk(std::string_view path, std::string_view& rest) const {
        // With "turret/barrel/Light", where turret is a prefab instance and barrel a plain object
        // inside it, the first step enters turret's scope, the second finds barrel, and the loop
        // ends there with `rest` at "Light". A null result means that not even the first segment
        // is an id. Inside an instance, an id wins over a type of the same name, since ids are
        // tried first.
        const FileScope* scope = this;
        const IdEntry* found = nullptr;
        rest = path;
        while (scope && !rest.empty()) {
            const size_t slash = rest.find('/');
            std::string_view seg = rest.substr(0, slash);
            const IdEntry* e = scope->ids.Find(seg);
            if (!e) break;
            found = e;
            rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
            scope = found->nested;
        }
        return found;
    }

    void ResolveAll();

private:
    struct Pending {
        RefSlot slot;
        std::string_view text;
        size_t pathAt = 0, pathLength = 0;  // in paths_
    };
    std::string paths_;
    std::string idPaths_;
    std::string file_;
    DataErrors* errors_ = nullptr;
    std::vector<Pending> pending_;
};

// Takes the first match in component order. IsA lets a base type's name find a derived component;
// components of unregistered types are passed over, so a returned component has a TypeInfo.
Component* FirstComponentOf(GameObject* go, const TypeInfo& type) {
    if (type.kind == TypeKind::GameObject) return nullptr;
    const TypeRegistry& reg = TypeRegistry::Instance();
    for (const auto& c : go->components()) {
        if (c->IsDestroying()) continue;
        const TypeInfo* t = reg.TypeOf(*c);
        if (t && t->IsA(type)) return c.get();
    }
    return nullptr;
}

void FileScope::ResolveAll() {
    // Setting a reference can add none: event entries bind in their setter.
    for (Pending& p : pending_) {
        // Cuts the reference's path out of the shared buffer, and runs only when there is an error
        // to report.
        auto at = [&] { return paths_.substr(p.pathAt, p.pathLength); };
        // Two forms are handled. "@door" leaves `rest` empty, and the slot picks what it needs
        // from the object; "@door/Wall" leaves "Wall", which must be a registered type name. A
        // reference that fails is reported and skipped, so the others still resolve.
        std::string_view text = std::string_view(p.text).substr(1);  // past '@'
        std::string_view rest;
        const IdEntry* e = Walk(text, rest);
        if (!e) {
            const std::string_view id = text.substr(0, text.find('/'));
            ErrorAt(at(), "broken reference '" + std::string(p.text) + "': no object with id '" + std::string(id) + "'");
            continue;
        }
        Object* target = nullptr;
        if (rest.empty()) {
            // A slot without a pick function takes the GameObject itself.
            target = p.slot.pick ? p.slot.pick(e->object) : e->object;
            if (!target) {
                ErrorAt(at(), "broken reference '" + std::string(p.text) + "': object has no " + p.slot.wantName);
                continue;
            }
        } else {
            const TypeInfo* t = TypeRegistry::Instance().Find(rest);
            if (!t) {
                ErrorAt(at(), "broken reference '" + std::string(p.text) + "': unknown type '" + std::string(rest) + "'");
                continue;
            }
            // Naming the GameObject type gives the object, as it is not among its own components.
            target = t->kind == TypeKind::GameObject ? static_cast<Object*>(e->object) : FirstComponentOf(e->object, *t);
            if (!target) {
                ErrorAt(at(), "broken reference '" + std::string(p.text) + "': object has no " + t->name + " component");
                continue;
            }
        }
        std::string why;
        // The setter has the last word on whether the target fits. Its own explanation is used
        // when it gives one, otherwise the wanted type's name.
        if (!p.slot.set(p.slot.target, target, why)) {
            ErrorAt(at(), why.empty() ? "broken reference '" + std::string(p.text) + "': not a " + p.slot.wantName
                                        : "'" + std::string(p.text) + "': " + why);
        }
    }
    pending_.clear();
    paths_.clear();
}

// Scopes of finished loads, reused by the next.
SessionStatic<Spares<FileScope>> g_spareScopes;

// Runs one load and owns the scopes made for it. The scopes have to live until the outermost one
// is resolved, because id entries point into the scopes of nested instances.
class Builder {
public:
    explicit Builder(DataErrors& errors) : errors_(errors) {}
    ~Builder() {
        // Back to the shelf for the next load (builders may nest: each takes its own).
        for (auto& scope : scopes_) g_spareScopes.Give(std::move(scope));
    }
    Builder(const Builder&) = delete;
    Builder& operator=(const Builder&) = delete;

    FileScope& NewScope(const std::string& file) {
        // A spare must go through Reuse before use; a new scope does the same in its constructor.
        if (std::unique_ptr<FileScope> spare = g_spareScopes.Take()) {
            spare->Reuse(file, errors_);
            scopes_.push_back(std::move(spare));
        } else {
            scopes_.push_back(std::make_unique<FileScope>(file, errors_));
        }
        return *scopes_.back();
    }

    // Builds a list of objects (a file's top level or a "children" list).
    void BuildList(const json& list, Transform* parent, FileScope& s, std::vector<GameObject*>* out) {
        // An element that cannot be built is left out and the rest of the list goes on, so `out`
        // can end up shorter than the list.
        for (size_t i = 0; i < list.size(); ++i) {
            PathScope ps(s, i);
            GameObject* go = BuildObject(list[i], parent, s);
            if (go && out) out->push_back(go);
        }
    }

    GameObject* BuildObject(const json& j, Transform* parent, FileScope& s) {
        if (!j.is_object()) {
            s.Error(std::string("wrong value type: expected an object, got ") + detail::JsonKind(j));
            return nullptr;
        }
        std::string_view id;
        // False means a duplicate id, and then the object is dropped together with its children.
        if (!ReadId(j, s, id)) return nullptr;
        if (j.contains("prefab")) return BuildInstance(j, parent, s, id);

        static const char* const keys[] = {"id", "name", "tag", "layer", "active", "transform", "components", "children"};
        CheckKeys(j, s, keys, std::size(keys), "an object");
        std::string name = "GameObject";
        if (auto it = j.find("name"); it != j.end()) {
            PathScope ps(s, "name");
            ReadValue(name, *it, s);
        }
        GameObject* go = GameObject::Create(std::move(name), parent);
        if (!go) return nullptr;
        // Declared before the children are built, so a child repeating its parent's id counts as
        // the duplicate and is the one skipped.
        if (!id.empty()) s.DeclareId(id, go, nullptr);
        ApplyObjectProps(j, go, s, false);
        // Components come before the transform block because one of them may replace the plain
        // Transform with a subclass, whose fields that block can then set. The children come later
        // still, so they hang under the final transform.
        if (auto it = j.find("components"); it != j.end()) AddComponents(*it, go, s);
        if (auto it = j.find("transform"); it != j.end()) ApplyTransform(*it, go, s);
        if (auto it = j.find("children"); it != j.end()) {
            PathScope ps(s, "children");
            if (!it->is_array()) s.Error(std::string("wrong value type: expected a list, got ") + detail::JsonKind(*it));
            else BuildList(*it, go->transform(), s, nullptr);
        }
        // Comes last, when components, transform and children are in place.
        ApplyActive(j, go, s);
        return go;
    }

    // Builds the single root of a prefab document into a fresh scope for `file`.
    GameObject* BuildPrefabRoot(const json& doc, const std::string& file, Transform* parent, FileScope*& scopeOut) {
        // The scope is handed out before anything can fail, so `scopeOut` is set even when the
        // result is null.
        FileScope& inner = NewScope(file);
        scopeOut = &inner;
        const json* root = &doc;
        if (doc.is_array()) {
            // A document may also be a bare object instead of a list. A list of two is reported,
            // yet its first object is still built; an empty list gives null.
            if (doc.size() != 1) {
                inner.Error("a prefab file holds exactly one root object, this one has " + std::to_string(doc.size()));
                if (doc.empty()) return nullptr;
            }
            root = &doc[0];
            inner.Push(size_t(0));
        }
        GameObject* go = BuildObject(*root, parent, inner);
        if (doc.is_array()) inner.Pop();
        // The prefab's own references are settled here, against its own ids, before the containing
        // file applies overrides. An override that sets the same field is resolved later, in the
        // outer scope, and so replaces this value.
        inner.ResolveAll();
        return go;
    }

    // Views of paths that outlive the build. This list and the scopes come from object
    // storage: a prefab built in play (a picked-up weapon's hands) takes no heap for them.
    std::vector<std::string_view, StorageAllocator<std::string_view>> prefabStack;

private:
    // Leaves `id` empty when there is none or it is malformed; the object is then built but cannot
    // be referred to.
    bool ReadId(const json& j, FileScope& s, std::string_view& id) {
        auto it = j.find("id");
        if (it == j.end()) return true;
        PathScope ps(s, "id");
        if (!it->is_string() || it->get_ref<const std::string&>().empty()) {
            s.Error(std::string("wrong value type: expected a non-empty string, got ") + detail::JsonKind(*it));
            return true;  // the object is fine without its id
        }
        id = it->get_ref<const std::string&>();
        // '/' separates the steps of a reference and '@' starts one, so an id containing a slash
        // could never be matched by Walk.
        if (id.find('/') != std::string_view::npos || id[0] == '@') {
            s.Error("invalid id '" + std::string(id) + "' (no '/' or leading '@')");
            id = {};
            return true;
        }
        if (const IdEntry* d = s.ids.Find(id)) {
            s.Error("duplicate id '" + std::string(id) + "' (first at " + s.DeclaredAt(*d) + "); object skipped");
            return false;
        }
        return true;
    }

    // Reports a misspelt key without stopping the build; the object is made from the keys that are
    // known.
    void CheckKeys(const json& j, FileScope& s, const char* const* keys, size_t n, const char* what) {
        for (auto it = j.begin(); it != j.end(); ++it) {
            bool known = false;
            for (size_t i = 0; i < n && !known; ++i) known = it.key() == keys[i];
            if (!known) {
                PathScope ps(s, it.key());
                s.Error("unknown field '" + it.key() + "' on " + what);
            }
        }
    }

    void ApplyObjectProps(const json& j, GameObject* go, FileScope& s, bool withName) {
        // Plain objects got their name at creation and pass false. A prefab instance passes true,
        // because its root already carries the prefab's name.
        if (withName) {
            if (auto it = j.find("name"); it != j.end()) {
                PathScope ps(s, "name");
                std::string name;
                if (ReadValue(name, *it, s)) go->SetName(std::move(name));
            }
        }
        if (auto it = j.find("tag"); it != j.end()) {
            PathScope ps(s, "tag");
            std::string tag;
            if (ReadValue(tag, *it, s)) go->SetTag(std::move(tag));
        }
        if (auto it = j.find("layer"); it != j.end()) {
            PathScope ps(s, "layer");
            int64_t layer = 0;
            // The layer is set only when ReadInteger accepts the value with 0 and 31 as its
            // bounds; otherwise the object keeps the layer it has.
            if (detail::ReadInteger(*it, s, 0, 31, layer)) go->SetLayer(static_cast<int>(layer));
        }
    }

    // One object property of an override ("name", "tag", "layer" or "active").
    void ApplyProp(const std::string& key, const json& v, GameObject* go, FileScope& s) {
        // The last branch takes whatever key is left as "active", so callers must pass one of the
        // four names.
        PathScope ps(s, key);
        if (key == "name") {
            std::string name;
            if (ReadValue(name, v, s)) go->SetName(std::move(name));
        } else if (key == "tag") {
            std::string tag;
            if (ReadValue(tag, v, s)) go->SetTag(std::move(tag));
        } else if (key == "layer") {
            int64_t layer = 0;
            if (detail::ReadInteger(v, s, 0, 31, layer)) go->SetLayer(static_cast<int>(layer));
        } else {
            bool active = true;
            if (ReadValue(active, v, s)) go->SetActive(active);
        }
    }

    void ApplyActive(const json& j, GameObject* go, FileScope& s) {
        if (auto it = j.find("active"); it != j.end()) {
            PathScope ps(s, "active");
            bool active = true;
            if (ReadValue(active, *it, s)) go->SetActive(active);
        }
    }

    void ReadFields(const json& j, const TypeInfo& t, void* self, FileScope& s, bool skipType) {
        // nlohmann's json keeps object members sorted by key, so fields are read in that order and
        // not as the file lists them. A field whose reading depends on another belongs in
        // AfterRead, which the callers run once the whole block is done.
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (skipType && it.key() == "type") continue;
            // Starts again from the whole object for each key, because FindField is given the
            // pointer to adjust to the part that holds the field.
            void* fs = self;
            const FieldInfo* f = t.FindField(it.key(), fs);
            PathScope ps(s, it.key());
            if (!f) {
                s.Error("unknown field '" + it.key() + "' on " + t.name);
                continue;
            }
            f->read(fs, it.value(), s);
        }
    }

    void ApplyTransform(const json& j, GameObject* go, FileScope& s) {
        PathScope ps(s, "transform");
        if (!j.is_object()) {
            s.Error(std::string("wrong value type: expected an object, got ") + detail::JsonKind(j));
            return;
        }
        Transform* t = go->transform();
        // Looks up the transform's actual type, so a subclass accepts its own fields here as well.
        const TypeInfo* type = TypeRegistry::Instance().TypeOf(*t);
        if (!type || !type->fromObject) {
            s.Error("transform type " + detail::DynamicTypeName(*t) + " is not registered");
            return;
        }
        ReadFields(j, *type, type->fromObject(t), s, false);
        type->AfterRead(type->fromObject(t));
    }

    void AddComponents(const json& list, GameObject* go, FileScope& s) {
        PathScope ps(s, "components");
        if (!list.is_array()) {
            s.Error(std::string("wrong value type: expected a list, got ") + detail::JsonKind(list));
            return;
        }
        for (size_t i = 0; i < list.size(); ++i) {
            PathScope is(s, i);
            const json& c = list[i];
            if (!c.is_object()) {
                s.Error(std::string("wrong value type: expected an object, got ") + detail::JsonKind(c));
                continue;
            }
            auto ti = c.find("type");
            if (ti == c.end() || !ti->is_string()) {
                PathScope ts(s, "type");
                s.Error(ti == c.end() ? "component has no \"type\"" : "wrong value type: expected a type name");
                continue;
            }
            const std::string& typeName = ti->get_ref<const std::string&>();
            const TypeInfo* t = TypeRegistry::Instance().Find(typeName);
            if (!t) {
                PathScope ts(s, "type");
                s.Error("unknown type '" + typeName + "'");
                continue;
            }
            // A type without addTo cannot be created from a file. The branches below only choose
            // the message: not a component, the Transform itself, or an abstract type.
            if (t->kind != TypeKind::Component || !t->addTo) {
                PathScope ts(s, "type");
                if (t->kind != TypeKind::Component) s.Error("type '" + typeName + "' is not a component");
                else if (t->type == std::type_index(typeid(Transform))) s.Error("the Transform is set by \"transform\"");
                else s.Error("type '" + typeName + "' cannot be added (abstract)");
                continue;
            }
            Component* comp = t->addTo(*go);
            if (!comp) {
                s.Error("component '" + typeName + "' could not be added");
                continue;
            }
            // "type" was used above to choose the component, so it is skipped here and not looked
            // up as a field.
            ReadFields(c, *t, t->fromObject(comp), s, true);
            t->AfterRead(t->fromObject(comp));
        }
    }

    GameObject* BuildInstance(const json& j, Transform* parent, FileScope& s, std::string_view id) {
        static const char* const keys[] = {"id", "prefab", "name", "tag", "layer", "active", "transform",
                                           "overrides", "components", "children"};
        CheckKeys(j, s, keys, std::size(keys), "a prefab instance");
        // Indexing a const json needs the key to be present; BuildObject calls this only after
        // checking that.
        const json& pj = j["prefab"];
        PathScope ps(s, "prefab");
        if (!pj.is_string()) {
            s.Error(std::string("wrong value type: expected a prefab path, got ") + detail::JsonKind(pj));
            return nullptr;
        }
        // A path written in normal form (as content is) is used as it stands.
        std::string normalized, reason;
        std::string_view path = pj.get_ref<const std::string&>();
        if (!IsNormalContentPath(path)) {
            if (!NormalizeContentPath(path, normalized, reason)) {
                s.Error("prefab '" + pj.get<std::string>() + "': " + reason);
                return nullptr;
            }
            path = normalized;
        }
        // The stack holds the files being built, outermost first. If a.json contains b.json, which
        // contains a.json again, the stack is a.json, b.json when the second a.json is met, and
        // the message reads "a.json -> b.json -> a.json". The same prefab twice side by side is no
        // cycle, since its entry is popped after each build.
        for (std::string_view p : prefabStack) {
            if (p != path) continue;
            std::string chain;
            for (std::string_view q : prefabStack) (chain += q) += " -> ";
            s.Error("reference cycle in prefabs: " + chain + std::string(path) + "; instance skipped");
            return nullptr;
        }
        Asset* a = AssetDatabase::Load(path, errors_);
        auto* prefab = dynamic_cast<Prefab*>(a);
        if (!prefab) {
            // A null asset and an asset of another kind both fail the cast, so `a` decides which
            // message fits.
            s.Error(a ? "'" + std::string(path) + "' is not a prefab (a list of objects)"
                      : "prefab '" + std::string(path) + "' did not load");
            return nullptr;
        }
        prefabStack.push_back(prefab->path());
        FileScope* inner = nullptr;
        GameObject* root = BuildPrefabRoot(prefab->document(), prefab->path(), parent, inner);
        prefabStack.pop_back();
        if (!root) {
            s.Error("prefab '" + std::string(path) + "' has no root object");
            return nullptr;
        }
        // Takes off the "prefab" segment that ps added, so the errors below name the right key. No
        // return may stand between here and the matching Push, or ps would remove one segment too
        // many.
        s.Pop();  // back to the instance object
        // Storing the inner scope with the id is what lets "@turret/barrel" in this file reach an
        // object inside the instance.
        if (!id.empty()) s.DeclareId(id, root, inner);
        ApplyObjectProps(j, root, s, true);
        if (auto it = j.find("transform"); it != j.end()) ApplyTransform(*it, root, s);
        // `inner` finds the targets, while `s` reads the values: references written in an override
        // use this file's ids, and its errors show this file's path.
        if (auto it = j.find("overrides"); it != j.end()) ApplyOverrides(*it, *inner, root, s);
        if (auto it = j.find("components"); it != j.end()) AddComponents(*it, root, s);
        if (auto it = j.find("children"); it != j.end()) {
            PathScope cs(s, "children");
            if (!it->is_array()) s.Error(std::string("wrong value type: expected a list, got ") + detail::JsonKind(*it));
            else BuildList(*it, root->transform(), s, nullptr);
        }
        ApplyActive(j, root, s);
        s.Push("prefab");  // balanced by ps
        return root;
    }

    void ApplyOverrides(const json& o, FileScope& inner, GameObject* root, FileScope& s) {
        PathScope ps(s, "overrides");
        if (!o.is_object()) {
            s.Error(std::string("wrong value type: expected an object of object ids, got ") + detail::JsonKind(o));
            return;
        }
        for (auto it = o.begin(); it != o.end(); ++it) {
            PathScope ks(s, it.key());
            std::string_view rest;
            // "." stands for the instance's root, which needs no id. Other keys must be used up
            // entirely by Walk: "turret/barrel" works when turret is itself an instance holding
            // barrel, but a leftover segment such as a type name is refused.
            const IdEntry* e = it.key() == "." ? nullptr : inner.Walk(it.key(), rest);
            if (it.key() != "." && (!e || !rest.empty())) {
                s.Error("override target '" + it.key() + "': no object with that id in " + inner.file());
                continue;
            }
            const json& v = it.value();
            if (!v.is_object()) {
                s.Error(std::string("wrong value type: expected an object, got ") + detail::JsonKind(v));
                continue;
            }
            GameObject* go = e ? e->object : root;
            // Members come sorted by key here too, with capitals before small letters: a "Light"
            // block is applied before "active", wherever the file puts them.
            for (auto f = v.begin(); f != v.end(); ++f) {
                const std::string& k = f.key();
                if (k == "name" || k == "tag" || k == "layer" || k == "active") {
                    ApplyProp(k, f.value(), go, s);
                } else if (k == "transform") {
                    ApplyTransform(f.value(), go, s);
                } else {
                    PathScope cs(s, k);
                    const TypeInfo* t = TypeRegistry::Instance().Find(k);
                    if (!t) {
                        s.Error("unknown type '" + k + "'");
                        continue;
                    }
                    // The key may name a base type; the first component derived from it is then
                    // the one changed.
                    Component* c = FirstComponentOf(go, *t);
                    if (!c) {
                        s.Error("object '" + it.key() + "' has no " + k + " component");
                        continue;
                    }
                    if (!f.value().is_object()) {
                        s.Error(std::string("wrong value type: expected an object, got ") + detail::JsonKind(f.value()));
                        continue;
                    }
                    // Fields are looked up on the component's actual type, so an override found
                    // through a base type can set derived fields too. TypeOf gives a result here
                    // because FirstComponentOf passes over unregistered types.
                    const TypeInfo* dyn = TypeRegistry::Instance().TypeOf(*c);
                    ReadFields(f.value(), *dyn, dyn->fromObject(c), s, false);
                    dyn->AfterRead(dyn->fromObject(c));
                }
            }
        }
    }

    DataErrors& errors_;
    // Held by pointer, so that references and nested pointers to a scope stay valid while the list
    // grows.
    std::vector<std::unique_ptr<FileScope>, StorageAllocator<std::unique_ptr<FileScope>>> scopes_;
};

}  // namespace

bool LoadObjects(const json& doc, const std::string& file, Transform* parent, DataErrors& errors,
                 std::vector<GameObject*>* roots) {
    // Errors already in the list when the call starts do not count against this load.
    const size_t before = errors.size();
    if (!Engine::current()) {
        errors.Add(file, "", "no engine to build objects in");
        return false;
    }
    Engine::ConstructionScope scope;  // every object exists before the first Awake
    // Declared after the construction scope, so it is destroyed first: its file scopes are back on
    // the shelf before that scope ends, and a load started from an Awake can reuse them.
    Builder b(errors);
    FileScope& s = b.NewScope(file);
    if (!doc.is_array()) {
        s.Error(std::string("wrong value type: expected a list of objects, got ") + detail::JsonKind(doc));
        return false;
    }
    // With the file itself on the stack, a prefab instance that leads back to it is reported as a
    // cycle.
    b.prefabStack.push_back(file);
    b.BuildList(doc, parent, s, roots);
    s.ResolveAll();
    // False means something was reported, not that nothing was built: with 2 errors before and one
    // unknown field, the count is 3 and the result false, yet the objects stay.
    return errors.size() == before;
}

bool LoadObjectsFromText(std::string_view text, const std::string& file, Transform* parent, DataErrors& errors,
                         std::vector<GameObject*>* roots) {
    // Scopes keep views into this document, so it has to live until LoadObjects returns.
    json doc;
    std::string reason;
    if (!ParseJsonText(text, doc, reason)) {
        errors.Add(file, "", reason);
        return false;
    }
    return LoadObjects(doc, file, parent, errors, roots);
}

bool LoadSceneFile(const std::string& path, Scene& scene, DataErrors* errors) {
    DataErrors local;
    DataErrors& e = errors ? *errors : local;
    const size_t before = e.size();
    std::string norm, reason;
    if (!NormalizeContentPath(path, norm, reason)) {
        e.Add(path, "", reason);
        return false;
    }
    Engine* engine = Engine::current();
    // Root objects are created without a parent and no scene is passed on to the build, so the
    // scene asked for has to be the active one.
    if (!engine || engine->activeScene() != &scene) {
        e.Add(norm, "", "scene files load into the active scene");
        return false;
    }
    // A scene's document is read once and kept with the assets: a reload builds from it
    // without reading or parsing the file again. A file that cannot be read is tried again.
    const Prefab* cached = dynamic_cast<const Prefab*>(AssetDatabase::Find(norm));
    if (!cached) {
        json doc;
        if (!ReadJsonFile(AssetDatabase::FullPath(norm), doc, reason)) {
            e.Add(norm, "", reason);
            return false;
        }
        // A document of the wrong shape is not stored, so the next load reads the file again.
        if (!doc.is_array()) {
            LoadObjects(doc, norm, nullptr, e, nullptr);  // reports the wrong shape
            return false;
        }
        auto prefab = std::make_unique<Prefab>();
        prefab->SetDocument(std::move(doc));
        // The cast also fails when Add returns null or something other than a Prefab, so the build
        // below has a document to work from.
        cached = dynamic_cast<const Prefab*>(AssetDatabase::Add(norm, std::move(prefab)));
        if (!cached) {
            e.Add(norm, "", "the scene's path names another asset");
            return false;
        }
    }
    LoadObjects(cached->document(), norm, nullptr, e, nullptr);
    // Compares with the count taken at the top, so the result of LoadObjects is not needed here.
    return e.size() == before;
}

GameObject* BuildPrefab(const Prefab& prefab, Transform* parent, DataErrors& errors) {
    if (!Engine::current()) {
        errors.Add(prefab.path(), "", "no engine to build objects in");
        return nullptr;
    }
    // Comes before the Builder for the same reason as in LoadObjects: the file scopes are given
    // back before the construction scope ends.
    Engine::ConstructionScope scope;
    Builder b(errors);
    // The prefab's own path goes on the stack first, so an instance of itself inside it is caught
    // at the first level.
    b.prefabStack.push_back(prefab.path());
    FileScope* inner = nullptr;
    return b.BuildPrefabRoot(prefab.document(), prefab.path(), parent, inner);
}

}  // namespace heft
