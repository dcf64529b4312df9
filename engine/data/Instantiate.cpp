/*
 * Copies a live hierarchy, or builds one from a prefab, and returns the new root. A live copy runs
 * in passes over one address map: first the objects and their bare components, then the field
 * values with references translated through the map, then the root's pose, and last the inactive
 * flags. The order matters because a field may point at an object further down the tree, which has
 * no map entry until the whole tree exists. Prefab builds need no map: BuildPrefab does the work,
 * and the name suffix and optional pose are added afterwards.
 */
#include "engine/data/Instantiate.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/OpenMap.h"
#include "engine/core/SessionState.h"
#include "engine/core/Spares.h"
#include "engine/data/DataError.h"
#include "engine/data/Prefab.h"
#include "engine/data/SceneLoader.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/reflect/ValueOps.h"

namespace heft {

namespace {

// Originals to copies, open-addressed by address. Maps are kept between copies (a level
// start copies dozens of templates): a reused one keeps its capacity and starts empty.
class CopyMap : public CloneContext {
public:
    // Falls back to the original when Find has no entry, which also covers a component that
    // CopyTree passed over.
    Object* Remap(Object* original) const override {
        if (!original) return nullptr;
        Object* copy = Find(original);
        return copy ? copy : original;
    }
    Object* Find(const Object* original) const {
        Object* const* copy = copies_.Find(original);
        return copy ? *copy : nullptr;
    }
    void Set(const Object* original, Object* copy) { copies_.Set(original, copy); }
    void Clear() {
        copies_.Clear();
        components.clear();
    }
    // Pairs whose fields are still to be copied, in tree order. A pair goes in only when its type
    // is registered, so CloneObject can use the TypeInfo without checking it.
    std::vector<std::pair<const Component*, Component*>> components;

private:
    OpenMap<const Object*, Object*, AddressHash> copies_;
};

// Maps of finished copies, reused by the next.
SessionStatic<Spares<CopyMap>> g_spareMaps;

// Holds one map for the length of one copy. If an Awake started by that copy instantiates
// something itself, its lease takes a different map, because this one is off the shelf until the
// destructor clears it and gives it back.
class CopyMapLease {
public:
    CopyMapLease() {
        map_ = g_spareMaps.Take();
        if (!map_) map_ = std::make_unique<CopyMap>();
    }
    ~CopyMapLease() {
        map_->Clear();
        g_spareMaps.Give(std::move(map_));
    }
    CopyMapLease(const CopyMapLease&) = delete;
    CopyMapLease& operator=(const CopyMapLease&) = delete;
    CopyMap& operator*() const { return *map_; }

private:
    std::unique_ptr<CopyMap> map_;
};

// `name` names the copy of `src` (null: the template's own name).
GameObject* CopyTree(const GameObject* src, Transform* parent, CopyMap& m, std::string* name = nullptr) {
    GameObject* dst = GameObject::Create(name ? std::move(*name) : src->name(), parent);
    if (!dst) return nullptr;
    dst->SetTag(src->tag());
    dst->SetLayer(src->layer());
    m.Set(src, dst);
    const TypeRegistry& reg = TypeRegistry::Instance();
    for (const auto& c : src->components()) {
        if (c->IsDestroying()) continue;
        const TypeInfo* t = reg.TypeOf(*c);
        Component* copy = nullptr;
        if (c.get() == src->transform()) {
            // A Transform subclass (RectTransform) replaces the plain one first.
            if (t && t->addTo) copy = t->addTo(*dst);
            else copy = dst->transform();
        } else if (t && t->addTo) {
            copy = t->addTo(*dst);
        } else {
            Debug::LogError(Str("Instantiate: component type ", detail::DynamicTypeName(*c), " on '", src->name(),
                                "' is not registered; not copied"));
            continue;
        }
        if (!copy) continue;
        m.Set(c.get(), copy);
        if (t) m.components.emplace_back(c.get(), copy);
    }
    // Children wait until the loop above is done: a Transform subclass may have replaced dst's
    // plain one, and they must hang under the final transform.
    for (Transform* child : src->transform()->children()) {
        if (child->gameObject()->IsDestroying()) continue;
        CopyTree(child->gameObject(), dst->transform(), m);
    }
    return dst;
}

// Handles children before their parent and skips those CopyTree left out. It touches inactive
// originals only, and runs after fields and pose are in place.
void CopyActive(const GameObject* src, CopyMap& m) {
    auto* dst = static_cast<GameObject*>(m.Find(src));
    for (Transform* child : src->transform()->children())
        if (m.Find(child->gameObject())) CopyActive(child->gameObject(), m);
    if (dst && !src->activeSelf()) dst->SetActive(false);
}

// A given position and rotation win. Otherwise the original's pose is applied when
// worldPositionStays is set or there is no parent; with a parent and the flag off, the transform
// fields copied earlier stand.
void Place(GameObject* go, Transform* parent, bool worldPositionStays, const Vector3* position,
           const Quaternion* rotation, const Transform* sourcePose) {
    Transform* t = go->transform();
    if (position && rotation) {
        t->SetPositionAndRotation(*position, *rotation);
    } else if (sourcePose && (worldPositionStays || !parent)) {
        t->SetPositionAndRotation(sourcePose->position(), sourcePose->rotation());
    }
}

GameObject* CloneObject(const GameObject* original, Transform* parent, bool worldPositionStays, const Vector3* position,
                        const Quaternion* rotation, CopyMap& m) {
    if (!original) {
        Debug::LogError("Instantiate: the template is null");
        return nullptr;
    }
    if (!Engine::current()) {
        Debug::LogError("Instantiate: no engine");
        return nullptr;
    }
    Engine::ConstructionScope scope;  // Awake and OnEnable once the whole copy exists
    // The copy is named "(Clone)" from the start: one string instead of a name and a rename.
    std::string name;
    // 7 is the length of "(Clone)": for "Door" this reserves 4 + 7 = 11 characters.
    name.reserve(original->name().size() + 7);
    name.append(original->name()).append("(Clone)");
    GameObject* root = CopyTree(original, parent, m, &name);
    if (!root) return nullptr;
    for (auto& [src, dst] : m.components) {
        const TypeInfo* t = TypeRegistry::Instance().TypeOf(*src);
        detail::CopyRecord(t->type, t->fromObject(dst), t->fromObject(const_cast<Component*>(src)), m);
    }
    Place(root, parent, worldPositionStays, position, rotation, original->transform());
    CopyActive(original, m);
    return root;
}

GameObject* BuildFromPrefab(const Prefab* prefab, Transform* parent, const Vector3* position, const Quaternion* rotation) {
    if (!prefab) {
        Debug::LogError("Instantiate: the prefab is null");
        return nullptr;
    }
    // Opened around the scope BuildPrefab opens for itself, so that the rename and the pose below
    // are still done inside a construction scope.
    Engine::ConstructionScope scope;
    DataErrors errors;  // logged as they are found
    GameObject* root = BuildPrefab(*prefab, parent, errors);
    if (!root) return nullptr;
    root->SetName(root->name() + "(Clone)");
    if (position && rotation) root->transform()->SetPositionAndRotation(*position, *rotation);
    return root;
}

}  // namespace

GameObject* Instantiate(const GameObject* original, Transform* parent, bool worldPositionStays) {
    CopyMapLease m;
    return CloneObject(original, parent, worldPositionStays, nullptr, nullptr, *m);
}

GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation, Transform* parent) {
    CopyMapLease m;
    return CloneObject(original, parent, true, &position, &rotation, *m);
}

GameObject* Instantiate(const Prefab* prefab, Transform* parent, bool) {
    return BuildFromPrefab(prefab, parent, nullptr, nullptr);
}

GameObject* Instantiate(const Prefab* prefab, Vector3 position, Quaternion rotation, Transform* parent) {
    return BuildFromPrefab(prefab, parent, &position, &rotation);
}

Component* InstantiateComponent(const Component* original, Transform* parent, const Vector3* position,
                                const Quaternion* rotation) {
    if (!original) {
        Debug::LogError("Instantiate: the template is null");
        return nullptr;
    }
    // The lease has to outlive CloneObject, because the matching component is looked up in the map
    // after the copy is done.
    CopyMapLease m;
    if (!CloneObject(original->gameObject(), parent, false, position, rotation, *m)) return nullptr;
    return static_cast<Component*>((*m).Find(original));
}

}  // namespace heft
