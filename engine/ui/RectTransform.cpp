/*
 * Computes each rectangle's size and local position from its parent's rectangle and its own
 * anchors, pivot, offset and size. Setters store values and call ValuesChanged, which lays out an
 * active rectangle through UpdateLayout and ApplySelf but only marks an inactive one and its
 * descendants. Update passes follow dirtyBelow_ down to the stale rectangles. A parent has to be
 * laid out before its children, because their anchors are resolved against its rectangle.
 */
#include "engine/ui/RectTransform.h"

#include "engine/reflect/TypeBuilder.h"
#include <algorithm>

#include "engine/core/GameObject.h"

namespace heft {

SessionStatic<bool> RectTransform::created_{false};

namespace {
RectTransform* AsRect(Transform* t) { return ComponentCast<RectTransform>::Of(t); }
// A component without a game object counts as inactive, so changes to it are marked and not laid
// out at once.
bool IsActive(const Component& c) {
    const GameObject* go = c.gameObject();
    return go && go->activeInHierarchy();
}
// Exact: a rectangle that moved by less than Vector2's tolerance still moved.
bool Same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
// A parent that is not a RectTransform gives an empty rectangle at the origin: the anchors then
// have no spread and the size is simply sizeDelta.
Rect ParentRect(const Transform* parent) {
    if (auto* p = ComponentCast<const RectTransform>::Of(parent)) return p->rect();
    return {};
}
}  // namespace

RectTransform::RectTransform() {
    hearsLocalPosition_ = true;
    created_ = true;
}

void RectTransform::SetAnchorMin(Vector2 v) {
    anchorMin_ = v;
    ValuesChanged();
}
void RectTransform::SetAnchorMax(Vector2 v) {
    anchorMax_ = v;
    ValuesChanged();
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    ValuesChanged();
}
void RectTransform::SetPivot(Vector2 v) {
    pivot_ = v;
    ValuesChanged();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
    anchoredPosition_ = v;
    ValuesChanged();
}
void RectTransform::SetSizeDelta(Vector2 v) {
    sizeDelta_ = v;
    ValuesChanged();
}
void RectTransform::Set(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchoredPosition,
                        Vector2 sizeDelta) {
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    pivot_ = pivot;
    anchoredPosition_ = anchoredPosition;
    sizeDelta_ = sizeDelta;
    ValuesChanged();
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    Rect p = ParentRect(parent());
    Vector2 psize = p.size();
    float spread = (anchorMax_[axis] - anchorMin_[axis]) * psize[axis];
    // With anchors 0 and 1 in a parent 200 wide the spread is 200, so asking for 150 stores -50.
    sizeDelta_[axis] = size - spread;
    ValuesChanged();
}

void RectTransform::ValuesChanged() {
    if (IsActive(*this)) {
        layoutDirty_ = true;
        UpdateLayout();
    } else {
        // Descendants are marked too, since their anchors depend on this rectangle and rect()
        // checks only its own flag.
        MarkSubtreeDirty();
    }
    if (Stale()) MarkAncestors();
}

void RectTransform::OnTransformParentChanged() { ValuesChanged(); }

void RectTransform::OnLocalPositionWritten() {
    // Layout's own writes are skipped because they were computed from anchoredPosition_, and a
    // root's place is dictated by SetRootRect.
    if (applying_ || rootRect_) return;
    // Moved by code (a flying coin plus, a pointer): the new place is its layout place.
    const Vector3 lp = localPosition();
    anchoredPosition_ = Vector2{lp.x, lp.y} - AnchorReference();
}

// In a parent spanning x -100 to 100, anchors 0.25 and 0.75 land at -50 and 50: the spread is 100,
// and a pivot of 0.5 puts the reference at 0.
Vector2 RectTransform::AnchorReference(Vector2* spread) const {
    Rect p = ParentRect(parent());  // lays out a stale parent first
    Vector2 psize = p.size();
    Vector2 aMin = p.min() + Vector2::Scale(anchorMin_, psize);
    Vector2 aMax = p.min() + Vector2::Scale(anchorMax_, psize);
    if (spread) *spread = aMax - aMin;
    return aMin + Vector2::Scale(aMax - aMin, pivot_);
}

void RectTransform::OnEnable() {
    // Values that changed while inactive are laid out before anything reads or draws them;
    // a moved or never laid out one is left to the canvas (as before), which is told here.
    if (layoutDirty_) UpdateLayout();
    if (Stale()) MarkAncestors();
}

void RectTransform::MarkSubtreeDirty() {
    if (layoutDirty_) return;  // a dirty rectangle's descendants are dirty already
    layoutDirty_ = true;
    const auto& kids = children();
    for (size_t i = 0; i < kids.size(); ++i)
        if (RectTransform* c = AsRect(kids[i])) c->MarkSubtreeDirty();
}

void RectTransform::MarkAncestors() {
    // Stops at the first ancestor already marked, as the ones above it were marked with it.
    for (RectTransform* p = AsRect(parent()); p && !p->dirtyBelow_; p = AsRect(p->parent())) p->dirtyBelow_ = true;
}

void RectTransform::SetRootRect(Vector2 size, Vector3 position, float scale) {
    rootRect_ = true;
    sizeDelta_ = size;
    // Set directly, because ApplySelf does not compute the size of a root.
    size_ = size;
    anchorMin_ = anchorMax_ = Vector2{0, 0};
    pivot_ = {0.5f, 0.5f};
    applying_ = true;
    if (localPosition() != position) SetLocalPosition(position);
    applying_ = false;
    Vector3 s{scale, scale, scale};
    if (localScale() != s) SetLocalScale(s);
    ApplySelf();
    UpdateChildren();
}

bool RectTransform::ApplySelf() {
    if (!rootRect_) {
        Vector2 spread;
        Vector2 at = AnchorReference(&spread) + anchoredPosition_;
        size_ = spread + sizeDelta_;
        Vector3 lp = localPosition();
        // Only a real change marks the hierarchy dirty.
        if (lp.x != at.x || lp.y != at.y) {
            // Keeps OnLocalPositionWritten from deriving anchoredPosition_ again from this write.
            applying_ = true;
            SetLocalPosition({at.x, at.y, lp.z});
            applying_ = false;
        }
    }
    layoutDirty_ = false;
    // A pure move ends here: children are placed in this rectangle's local space and move along
    // with it. The pivot counts as well as the size, because it shifts where the local rectangle
    // begins.
    if (laidOut_ && Same(size_, laidSize_) && Same(pivot_, laidPivot_)) return false;
    laidOut_ = true;
    laidSize_ = size_;
    laidPivot_ = pivot_;
    bool any = false;
    const auto& kids = children();
    for (size_t i = 0; i < kids.size(); ++i)
        if (RectTransform* c = AsRect(kids[i])) {
            c->MarkSubtreeDirty();
            any = true;
        }
    if (any) {
        // MarkAncestors starts at the parent, so this rectangle's own mark is set here.
        dirtyBelow_ = true;
        MarkAncestors();
    }
    return true;
}

void RectTransform::UpdateLayout() {
    if (!IsActive(*this)) return;
    if (layoutDirty_ || !laidOut_) ApplySelf();
    UpdateChildren();
}

void RectTransform::UpdateChildren() {
    if (!dirtyBelow_) return;
    bool left = false;
    const auto& kids = children();
    for (size_t i = 0; i < kids.size(); ++i) {
        RectTransform* c = AsRect(kids[i]);
        // An inactive one keeps its own marks and is taken up again by its OnEnable, so
        // hidden screens cost the pass nothing.
        if (!c || !c->Stale() || !IsActive(*c)) continue;
        c->UpdateLayout();
        left = left || c->Stale();
    }
    // Skipped inactive children do not keep the mark set, which is why OnEnable has to mark the
    // ancestors again.
    dirtyBelow_ = left;
}

// Unlike UpdateChildren, this visits active children even where no mark leads to them.
void RectTransform::FullUpdate() {
    if (layoutDirty_ || !laidOut_) ApplySelf();
    bool left = false;
    const auto& kids = children();
    for (size_t i = 0; i < kids.size(); ++i) {
        RectTransform* c = AsRect(kids[i]);
        if (!c || !IsActive(*c)) continue;
        c->FullUpdate();
        left = left || c->Stale();
    }
    dirtyBelow_ = left;
}

void RectTransform::ForceUpdateRectTransforms() {
    // Forces a recompute even when nothing is marked. The recursion includes inactive children, so
    // the mark below can be cleared afterwards.
    layoutDirty_ = true;
    ApplySelf();
    const auto& kids = children();
    for (size_t i = 0; i < kids.size(); ++i)
        if (RectTransform* c = AsRect(kids[i])) c->ForceUpdateRectTransforms();
    dirtyBelow_ = false;
}

// ApplySelf asks for the parent's rectangle in turn, so dirty ancestors are laid out first. A size
// of 100 by 40 with pivot (0.5, 0.5) gives x -50, y -20.
Rect RectTransform::rect() const {
    // A rectangle whose values changed while it was inactive is laid out when read.
    if (layoutDirty_) const_cast<RectTransform*>(this)->ApplySelf();
    return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y};
}

void RectTransform::GetWorldCorners(Vector3 out[4]) const {
    // Read before the matrix, because a pending layout may still change the local position.
    Rect r = rect();
    const Matrix4x4& m = localToWorldMatrix();
    out[0] = m.MultiplyPoint3x4({r.xMin(), r.yMin(), 0});
    out[1] = m.MultiplyPoint3x4({r.xMin(), r.yMax(), 0});
    out[2] = m.MultiplyPoint3x4({r.xMax(), r.yMax(), 0});
    out[3] = m.MultiplyPoint3x4({r.xMax(), r.yMin(), 0});
}

// Minimum and maximum over the corners also cover rotation and mirroring: a 100 by 100 square
// turned by 45 degrees gives a box about 141 wide.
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

// Tests in local space, so a rectangle rotated in the plane is hit by its real shape and not by
// the larger box of worldRect().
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
