/*
 * Keeps the list of enabled graphics and rebuilds a graphic's vertices only when they are out of
 * date. Setters just mark the graphic dirty; the work waits until GetMesh is called, which has the
 * subclass fill the mesh and then lets the mesh modifiers on the same object change it. Each
 * graphic remembers its place in the list, so leaving costs the same however long the list is.
 */
#include "engine/ui/Graphic.h"

#include "engine/reflect/TypeBuilder.h"
#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/MeshModifier.h"
#include "engine/ui/RectTransform.h"

namespace heft {

namespace {
// Live objects only (each leaves in OnDisable), so like the canvas list it needs no reset.
std::vector<Graphic*>& EnabledGraphics() {
    // Room for every screen a level shows, so a popup opened mid-level takes no heap.
    static std::vector<Graphic*> v = [] {
        std::vector<Graphic*> r;
        r.reserve(1024);
        return r;
    }();
    return v;
}
}  // namespace

const std::vector<Graphic*>& Graphic::Enabled() { return EnabledGraphics(); }

void Graphic::OnEnable() {
    dirty_ = true;
    // Already listed: a second entry would outlive the single removal in LeaveEnabled.
    if (enabledIndex_ >= 0) return;
    auto& list = EnabledGraphics();
    enabledIndex_ = static_cast<int32_t>(list.size());
    list.push_back(this);
}

void Graphic::OnDisable() { LeaveEnabled(); }

Graphic::~Graphic() { LeaveEnabled(); }

void Graphic::LeaveEnabled() {
    auto& list = EnabledGraphics();
    // An index of -1 becomes a huge size_t and fails the range check, so leaving twice, as
    // OnDisable and then the destructor do, is harmless.
    const auto i = static_cast<size_t>(enabledIndex_);
    if (i < list.size() && list[i] == this) {
        // The last entry fills the gap: when A leaves A, B, C, the list becomes C, B and C's index
        // becomes 0. This is why the list has no fixed order.
        list[i] = list.back();
        list[i]->enabledIndex_ = static_cast<int32_t>(i);
        list.pop_back();
    }
    enabledIndex_ = -1;  // after the move: the last one moves onto itself
}

void Graphic::SetColor(Color c) {
    if (c == color_) return;
    color_ = c;
    dirty_ = true;
}

void Graphic::SetTintColor(Color c) {
    if (c == tint_) return;
    tint_ = c;
    dirty_ = true;
}

RectTransform* Graphic::rectTransform() const { return ComponentCast<RectTransform>::Of(transform()); }

Canvas* Graphic::canvas() const {
    Canvas* found = nullptr;
    // The walk goes on to the root and the last match wins, so a nested canvas gives way to the
    // outermost active one.
    for (Transform* t = transform(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->isActiveAndEnabled()) found = c;
    return found;
}

const VertexHelper& Graphic::GetMesh() {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    Canvas* c = canvas();
    float scale = c ? c->scaleFactor() : 1.0f;
    if (dirty_ || r.width != builtW_ || r.height != builtH_ || scale != builtScale_) {
        // Cleared before the build, so a change made while building marks the mesh for another
        // rebuild.
        dirty_ = false;
        builtW_ = r.width;
        builtH_ = r.height;
        builtScale_ = scale;
        mesh_.Clear();
        OnPopulateMesh(mesh_);
        for (const auto& comp : gameObject()->components())
            if (auto* m = ComponentCast<MeshModifier>::Of(comp.get()); m && comp->isActiveAndEnabled()) m->ModifyMesh(mesh_);
    }
    return mesh_;
}

bool Graphic::Raycast(Vector2 worldPoint) const {
    RectTransform* rt = rectTransform();
    return rt && rt->ContainsWorldPoint(worldPoint);
}

void Graphic::Reflect(TypeBuilder<Graphic>& t) {
    t.Base<Behaviour>()
        .Property("color", &Graphic::color, &Graphic::SetColor)
        .Field("raycastTarget", &Graphic::raycastTarget);
}

}  // namespace heft
