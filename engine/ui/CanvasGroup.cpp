/*
 * Answers alpha, input and raycast questions for an object by walking from it up through its
 * ancestors' groups. With no group in effect the answers are 1, true and true.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/core/GameObject.h"

namespace heft {

namespace {
template <class F>
void ForGroups(const GameObject* go, F&& f) {
    for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        auto* g = t->gameObject()->GetComponent<CanvasGroup>();
        if (!g || !g->isActiveAndEnabled()) continue;
        if (!f(*g)) return;
        if (g->ignoreParentGroups) return;
    }
}
}  // namespace

float CanvasGroup::AlphaFor(const GameObject* go) {
    float a = 1.0f;
    ForGroups(go, [&](CanvasGroup& g) {
        a *= g.alpha;
        return true;
    });
    return a;
}

bool CanvasGroup::InteractableFor(const GameObject* go) {
    bool ok = true;
    ForGroups(go, [&](CanvasGroup& g) {
        ok = g.interactable;
        return ok;
    });
    return ok;
}

bool CanvasGroup::BlocksRaycastsFor(const GameObject* go) {
    bool ok = true;
    ForGroups(go, [&](CanvasGroup& g) {
        ok = g.blocksRaycasts;
        return ok;
    });
    return ok;
}

void CanvasGroup::Reflect(TypeBuilder<CanvasGroup>& t) {
    t.Base<Behaviour>()
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

}  // namespace heft
