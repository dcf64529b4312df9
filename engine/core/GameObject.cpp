/*
 * Builds game objects, keeps their active state in step with the hierarchy and searches for them
 * by name, path or tag. Create links a new object under its parent, then hands ownership to a
 * scene. A change of active state walks down the children, and each object whose effective state
 * flips passes its components to the current engine for refreshing.
 */
#include "engine/core/GameObject.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace heft {

GameObject* GameObject::Create(std::string name, Transform* parent) {
    Engine* e = Engine::current();
    Scene* scene = parent ? parent->gameObject()->scene() : (e ? e->activeScene() : nullptr);
    if (!scene && e) scene = &e->CreateEmptyScene();
    if (!scene) {
        Debug::LogError("GameObject::Create without an engine");
        return nullptr;
    }
    // The constructor is private, so make_unique can't reach it.
    std::unique_ptr<GameObject> owned(new GameObject());
    GameObject* go = owned.get();
    go->name_ = std::move(name);
    auto t = std::make_unique<Transform>();
    t->gameObject_ = go;
    go->transform_ = t.get();
    go->components_.reserve(4);  // most objects carry a few: one allocation, not three
    go->components_.push_back(std::move(t));
    if (parent) {
        // Link the parent before Adopt, which lists an object without a parent as a scene root.
        go->transform_->parent_ = parent;
        parent->children_.push_back(go->transform_);
        parent->OnTransformChildrenChanged();
    }
    scene->Adopt(std::move(owned));
    // A new object's own flag is true, so the parent alone decides.
    go->activeInHierarchy_ = !parent || parent->gameObject()->activeInHierarchy();
    e->NoteCreated(go);
    return go;
}

// Popping one by one fixes the order, which the vector's own destructor leaves open.
GameObject::~GameObject() {
    // Components go in reverse order of creation; the transform last.
    while (components_.size() > 1) components_.pop_back();
    components_.clear();
}

void GameObject::SetLayer(int layer) {
    if (layer == layer_) return;
    layer_ = layer;
    ++layerVersion_;
}

Component* GameObject::AddComponent(std::unique_ptr<Component> component, uint8_t hookMask) {
    if (!component) return nullptr;
    Component* c = component.get();
    c->gameObject_ = this;
    c->hookMask_ = hookMask;
    components_.push_back(std::move(component));
    // Refresh comes last: by now the component has its owner and hook mask and is in the list.
    if (Engine* e = Engine::current()) e->RefreshComponent(c);
    return c;
}

// Puts a Transform subclass in the old transform's place, keeping local values, parent, children
// and sibling position. Raw pointers to the old transform dangle afterwards.
void GameObject::ReplaceTransform(std::unique_ptr<Transform> t) {
    Transform* old = transform_;
    t->gameObject_ = this;
    t->localPosition_ = old->localPosition_;
    t->localRotation_ = old->localRotation_;
    t->localScale_ = old->localScale_;
    t->parent_ = old->parent_;
    t->children_ = std::move(old->children_);
    for (Transform* c : t->children_) c->parent_ = t.get();
    if (old->parent_) {
        for (Transform*& slot : old->parent_->children_)
            if (slot == old) slot = t.get();
    }
    transform_ = t.get();
    // This frees the old transform, so everything read from it must come earlier.
    components_[0] = std::move(t);
    transform_->MarkDirty();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    Transform* p = transform_->parent();
    bool now = activeSelf_ && (!p || p->gameObject()->activeInHierarchy_);
    // Descendants depend on this object only through this value, so an unchanged result ends the
    // walk. Example: SetActive(true) under an inactive parent sets activeSelf_, but now stays
    // false.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Deactivation disables children first; activation enables parents first.
    if (now) RefreshComponents();
    // Indexing with the size read again each pass survives a list that grows during a refresh.
    for (size_t i = 0; i < transform_->children_.size(); ++i) transform_->children_[i]->gameObject()->RefreshActiveInHierarchy();
    if (!now) RefreshComponents();
}

void GameObject::RefreshComponents() {
    Engine* e = Engine::current();
    if (!e) return;
    for (size_t i = 0; i < components_.size(); ++i) e->RefreshComponent(components_[i].get());
}

namespace {
// The active scene is searched first, so its match wins over one in the persistent scene.
template <class F>
GameObject* FindFirst(F&& pred) {
    Engine* e = Engine::current();
    if (!e) return nullptr;
    for (Scene* s : {e->activeScene(), e->dontDestroyScene()}) {
        if (!s) continue;
        for (const auto& o : s->objects())
            if (o->activeInHierarchy() && !o->IsDestroying() && pred(*o)) return o.get();
    }
    return nullptr;
}
}  // namespace

GameObject* GameObject::Find(std::string_view nameOrPath) {
    if (nameOrPath.find('/') == std::string_view::npos)
        return FindFirst([&](const GameObject& o) { return o.name() == nameOrPath; });
    std::string_view path = nameOrPath;
    if (!path.empty() && path[0] == '/') path.remove_prefix(1);
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    // "/a/b/c" gives rootName "a" and rest "b/c".
    std::string_view rest = path.substr(slash + 1);
    Engine* e = Engine::current();
    if (!e) return nullptr;
    for (Scene* s : {e->activeScene(), e->dontDestroyScene()}) {
        if (!s) continue;
        for (GameObject* r : s->GetRootGameObjects()) {
            if (r->name() != rootName) continue;
            // Roots can share a name, so a failed look-up moves on to the next one.
            if (Transform* t = r->transform()->Find(rest); t && t->gameObject()->activeInHierarchy()) return t->gameObject();
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(const std::string& tag) {
    return FindFirst([&](const GameObject& o) { return o.tag() == tag; });
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(const std::string& tag) {
    std::vector<GameObject*> out;
    // The predicate returns false even on a match, so the search visits every active object and
    // the result is unused.
    FindFirst([&](const GameObject& o) {
        if (o.tag() == tag) out.push_back(const_cast<GameObject*>(&o));
        return false;
    });
    return out;
}

}  // namespace heft
