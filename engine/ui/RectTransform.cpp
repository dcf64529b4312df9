#include "engine/ui/RectTransform.h"

#include "engine/reflect/TypeBuilder.h"
#include <algorithm>

#include "engine/core/GameObject.h"

namespace heft {

void RectTransform::SetAnchorMin(Vector2 v) {
    anchorMin_ = v;
    ForceUpdateRectTransforms();
}
void RectTransform::SetAnchorMax(Vector2 v) {
    anchorMax_ = v;
    ForceUpdateRectTransforms();
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    ForceUpdateRectTransforms();
}
void RectTransform::SetPivot(Vector2 v) {
    pivot_ = v;
    ForceUpdateRectTransforms();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    anchoredPosition_ = v;
    ForceUpdateRectTransforms();
}
void RectTransform::SetSizeDelta(Vector2 v) {
    sizeDelta_ = v;
    ForceUpdateRectTransforms();
}
void RectTransform::Set(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchoredPosition,
                        Vector2 sizeDelta) {
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    pivot_ = pivot;
    anchoredPosition_ = anchoredPosition;
    sizeDelta_ = sizeDelta;
    ForceUpdateRectTransforms();
}

namespace {
Rect ParentRect(const Transform* parent) {
    if (auto* p = ComponentCast<const RectTransform>::Of(parent)) return p->rect();
    return {};
}
}  // namespace

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Rect p = ParentRect(parent());
    Vector2 psize = p.size();
    float spread = (anchorMax_[axis] - anchorMin_[axis]) * psize[axis];
    sizeDelta_[axis] = size - spread;
    ForceUpdateRectTransforms();
}

void RectTransform::SetRootRect(Vector2 size, Vector3 position, float scale) {
    rootRect_ = true;
    sizeDelta_ = size;
    size_ = size;
    anchorMin_ = anchorMax_ = Vector2{0, 0};
    pivot_ = {0.5f, 0.5f};
    if (localPosition() != position) SetLocalPosition(position);
    Vector3 s{scale, scale, scale};
    if (localScale() != s) SetLocalScale(s);
    for (Transform* c : children())
        if (auto* r = ComponentCast<RectTransform>::Of(c)) r->ForceUpdateRectTransforms();
}

void RectTransform::ApplySelf() {
    if (rootRect_) return;
    Rect p = ParentRect(parent());
    Vector2 psize = p.size();
    Vector2 aMin = p.min() + Vector2::Scale(anchorMin_, psize);
    Vector2 aMax = p.min() + Vector2::Scale(anchorMax_, psize);
    size_ = (aMax - aMin) + sizeDelta_;
    Vector2 ref = aMin + Vector2::Scale(aMax - aMin, pivot_);
    Vector2 at = ref + anchoredPosition_;
    Vector3 lp = localPosition();
    // Only a real change marks the hierarchy dirty (layout runs every frame).
    if (lp.x != at.x || lp.y != at.y) SetLocalPosition({at.x, at.y, lp.z});
}

void RectTransform::ForceUpdateRectTransforms() {
    ApplySelf();
    for (Transform* c : children())
        if (auto* r = ComponentCast<RectTransform>::Of(c)) r->ForceUpdateRectTransforms();
}

Rect RectTransform::rect() const {
    return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y};
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    Rect r = rect();
    const Matrix4x4& m = localToWorldMatrix();
    out[0] = m.MultiplyPoint3x4({r.xMin(), r.yMin(), 0});
    out[1] = m.MultiplyPoint3x4({r.xMin(), r.yMax(), 0});
    out[2] = m.MultiplyPoint3x4({r.xMax(), r.yMax(), 0});
    out[3] = m.MultiplyPoint3x4({r.xMax(), r.yMin(), 0});
}

Rect RectTransform::worldRect() const {
    Vector3 c[4];
    GetWorldCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, c[i].x);
        x1 = std::max(x1, c[i].x);
        y0 = std::min(y0, c[i].y);
        y1 = std::max(y1, c[i].y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

bool RectTransform::ContainsWorldPoint(Vector2 worldPoint) const {
    Vector3 local = InverseTransformPoint({worldPoint.x, worldPoint.y, position().z});
    return rect().Contains({local.x, local.y});
}

void RectTransform::Reflect(TypeBuilder<RectTransform>& t) {
    t.Base<Transform>()
        .Property("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::pivot, &RectTransform::SetPivot)
        .Property("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition)
        .Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta);
}

}  // namespace heft
