#include "engine/data/Instantiate.h"

#include <unordered_map>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/data/DataError.h"
#include "engine/data/Prefab.h"
#include "engine/data/SceneLoader.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/reflect/ValueOps.h"

namespace heft {

namespace {

class CopyMap : public CloneContext {
public:
    Object* Remap(Object* original) const override {
        if (!original) return nullptr;
        auto it = map.find(original);
        return it == map.end() ? original : it->second;
    }
    std::unordered_map<const Object*, Object*> map;
    std::vector<std::pair<const Component*, Component*>> components;
};

GameObject* CopyTree(const GameObject* src, Transform* parent, CopyMap& m) {
    GameObject* dst = GameObject::Create(src->name(), parent);
    if (!dst) return nullptr;
    dst->SetTag(src->tag());
    dst->SetLayer(src->layer());
    m.map[src] = dst;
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
        m.map[c.get()] = copy;
        if (t) m.components.emplace_back(c.get(), copy);
    }
    for (Transform* child : src->transform()->children()) {
        if (child->gameObject()->IsDestroying()) continue;
        CopyTree(child->gameObject(), dst->transform(), m);
    }
    return dst;
}

void CopyActive(const GameObject* src, CopyMap& m) {
    auto* dst = static_cast<GameObject*>(m.map[src]);
    for (Transform* child : src->transform()->children())
        if (m.map.count(child->gameObject())) CopyActive(child->gameObject(), m);
    if (dst && !src->activeSelf()) dst->SetActive(false);
}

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
    GameObject* root = CopyTree(original, parent, m);
    if (!root) return nullptr;
    for (auto& [src, dst] : m.components) {
        const TypeInfo* t = TypeRegistry::Instance().TypeOf(*src);
        detail::CopyRecord(t->type, t->fromObject(dst), t->fromObject(const_cast<Component*>(src)), m);
    }
    root->SetName(original->name() + "(Clone)");
    Place(root, parent, worldPositionStays, position, rotation, original->transform());
    CopyActive(original, m);
    return root;
}

GameObject* BuildFromPrefab(const Prefab* prefab, Transform* parent, const Vector3* position, const Quaternion* rotation) {
    if (!prefab) {
        Debug::LogError("Instantiate: the prefab is null");
        return nullptr;
    }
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
    CopyMap m;
    return CloneObject(original, parent, worldPositionStays, nullptr, nullptr, m);
}

GameObject* Instantiate(const GameObject* original, Vector3 position, Quaternion rotation, Transform* parent) {
    CopyMap m;
    return CloneObject(original, parent, true, &position, &rotation, m);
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
    CopyMap m;
    if (!CloneObject(original->gameObject(), parent, false, position, rotation, m)) return nullptr;
    auto it = m.map.find(original);
    return it == m.map.end() ? nullptr : static_cast<Component*>(it->second);
}

}  // namespace heft
