#include "engine/ui/Canvas.h"

#include "engine/reflect/TypeBuilder.h"
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"

namespace heft {

SessionStatic<Vector2> Canvas::screenSize_{Vector2(540, 960)};

namespace {
std::vector<Canvas*>& Enabled() {
    static std::vector<Canvas*> v;
    return v;
}
std::vector<Canvas*>& SortedScratch() {
    static std::vector<Canvas*> v;
    return v;
}
// Canvases in memory: a count of objects, not session state.
size_t g_canvases = 0;
}  // namespace

Canvas::Canvas() {
    ++g_canvases;
    if (Enabled().capacity() < g_canvases) {
        Enabled().reserve(g_canvases * 2);
        SortedScratch().reserve(g_canvases * 2);
    }
}

Canvas::~Canvas() { --g_canvases; }

void Canvas::OnEnable() {
    Enabled().push_back(this);
    // Its rectangles may never have been laid out under a canvas: the next layout walks them.
    RectTransform::created_ = true;
}
void Canvas::OnDisable() { std::erase(Enabled(), this); }

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform()->parent(); t; t = t->parent())
        if (auto* c = t->gameObject()->GetComponent<Canvas>(); c && c->isActiveAndEnabled()) return false;
    return true;
}

RectTransform* Canvas::rectTransform() const { return ComponentCast<RectTransform>::Of(transform()); }

const std::vector<Canvas*>& Canvas::SortedRootCanvases() {
    auto& out = SortedScratch();
    out.clear();
    for (Canvas* c : Enabled())
        if (c->isRootCanvas()) out.push_back(c);
    // Insertion sort: stable, in place (no buffer as std::stable_sort takes), and there
    // are only a handful of canvases.
    for (size_t i = 1; i < out.size(); ++i)
        for (size_t j = i; j > 0 && out[j - 1]->sortingOrder > out[j]->sortingOrder; --j) std::swap(out[j - 1], out[j]);
    return out;
}

void Canvas::UpdateLayout(bool everyRect) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    if (renderMode != RenderMode::WorldSpace) {
        if (auto* scaler = GetComponent<CanvasScaler>(); scaler && scaler->isActiveAndEnabled())
            SetScaleFactor(scaler->ComputeScaleFactor(screenSize_));
        Vector2 size = screenSize_ / scaleFactor_;
        rt->SetRootRect(size, {screenSize_.x * 0.5f, screenSize_.y * 0.5f, 0}, scaleFactor_);
    }
    if (everyRect) rt->FullUpdate();
    else rt->UpdateLayout();
}

void Canvas::ForceUpdateCanvases() {
    // After rectangles were made (a scene load, a spawned prefab) every active one is
    // visited once; otherwise only what changed is.
    const bool everyRect = RectTransform::created_;
    RectTransform::created_ = false;
    for (Canvas* c : SortedRootCanvases()) c->UpdateLayout(everyRect);
}

void Canvas::Reflect(TypeBuilder<Canvas>& t) {
    t.Base<Behaviour>()
        .Field("renderMode", &Canvas::renderMode)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("planeDistance", &Canvas::planeDistance)
        .Property("scaleFactor", &Canvas::scaleFactor, &Canvas::SetScaleFactor);
}

}  // namespace heft
