#pragma once
// Calling handler interfaces on game objects (see EventHandlers.h).
#include "engine/core/GameObject.h"

namespace heft::ExecuteEvents {

// Calls f(H&) for every enabled component of go that implements H; true when there was one.
template <class H, class F>
bool ForEachHandler(GameObject* go, F&& f) {
    if (!go) return false;
    bool any = false;
    const auto& comps = go->components();
    const size_t n = comps.size();  // components added by a handler wait for the next event
    for (size_t i = 0; i < n && i < comps.size(); ++i) {
        Component* c = comps[i].get();
        if (c->IsDestroying() || !c->isActiveAndEnabled()) continue;
        if (auto* h = ComponentCast<H>::Of(c)) {
            f(*h);
            any = true;
        }
    }
    return any;
}

template <class H, class E>
bool Execute(GameObject* go, E& e, void (H::*fn)(E&)) {
    return ForEachHandler<H>(go, [&](H& h) { (h.*fn)(e); });
}

template <class H>
bool HasHandler(const GameObject* go) {
    if (!go) return false;
    for (const auto& c : go->components())
        if (!c->IsDestroying() && c->isActiveAndEnabled() && ComponentCast<H>::Of(c.get())) return true;
    return false;
}

// The object itself or its nearest ancestor with a handler for H.
template <class H>
GameObject* GetEventHandler(GameObject* go) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        if (HasHandler<H>(t->gameObject())) return t->gameObject();
    return nullptr;
}

template <class H, class E>
GameObject* ExecuteHierarchy(GameObject* go, E& e, void (H::*fn)(E&)) {
    GameObject* target = GetEventHandler<H>(go);
    if (target) Execute(target, e, fn);
    return target;
}

}  // namespace heft::ExecuteEvents
