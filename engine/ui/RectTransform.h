#pragma once
// A Transform laid out as a rectangle inside its parent's rectangle. The anchors are
// fractions of the parent rectangle; the pivot is a fraction of this one.
// anchoredPosition places the pivot relative to the anchor reference point, and
// sizeDelta is the size beyond the anchors' spread. Setting any of them on an active
// rectangle lays it out at once (and the descendants whose parent rectangle changed), so
// world corners are current. Layout is incremental: a rectangle is recomputed only when
// its own values, its parent's rectangle or the screen changed, never while it is
// inactive in the hierarchy; an inactive one is laid out when it becomes active, or when
// its rectangle is read. Code that moves the transform itself (SetPosition,
// SetLocalPosition) moves its anchored position with it, so the layout keeps the new place.
#include "engine/core/SessionState.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace heft {

template <class T>
class TypeBuilder;


struct Rect {
    float x = 0, y = 0, width = 0, height = 0;
    float xMin() const { return x; }
    float yMin() const { return y; }
    float xMax() const { return x + width; }
    float yMax() const { return y + height; }
    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(Vector2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

class RectTransform : public Transform {
public:
    Vector2 anchorMin() const { return anchorMin_; }
    Vector2 anchorMax() const { return anchorMax_; }
    Vector2 pivot() const { return pivot_; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);
    void SetAnchoredPosition(Vector2 v);
    void SetSizeDelta(Vector2 v);
    // Sets sizeDelta so that the rectangle has this size along one axis (0 = x, 1 = y).
    void SetSizeWithCurrentAnchors(int axis, float size);
    // Anchors and pivot in one call (the usual way to build a layout in code).
    void Set(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 anchoredPosition, Vector2 sizeDelta);

    // This rectangle in its own local space (the pivot is the origin).
    Rect rect() const;
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 out[4]) const;
    // An axis-aligned world rectangle around the corners (exact without rotation).
    Rect worldRect() const;
    // Screen-space overlay canvases use pixels as world units, so this is also the hit test there.
    bool ContainsWorldPoint(Vector2 worldPoint) const;

    // Lays out this rectangle from the parent's one, then every RectTransform descendant.
    void ForceUpdateRectTransforms();
    // Lays out what changed since the last layout: this rectangle when it is stale (or was
    // never laid out), and the active descendants that are. Inactive ones wait for their
    // activation.
    void UpdateLayout();
    // Canvases size their root rectangle directly (screen size over the scale factor).
    void SetRootRect(Vector2 size, Vector3 position, float scale);
    // True while this rectangle waits for a layout of changed values (it was inactive
    // when they changed); for tests and tools.
    bool layoutPending() const { return layoutDirty_; }

    RectTransform();
    void OnEnable() override;

    static void Reflect(TypeBuilder<RectTransform>& t);

protected:
    void OnTransformParentChanged() override;
    void OnLocalPositionWritten() override;

private:
    // Recomputes size and position; true when the rectangle the children are laid out in
    // (size or pivot) changed, and then the children are marked stale.
    bool ApplySelf();
    // The anchor reference point in the parent's rectangle, and the anchors' spread.
    Vector2 AnchorReference(Vector2* spread = nullptr) const;
    // After a change of this rectangle's values: laid out now when active, else marked.
    void ValuesChanged();
    void MarkSubtreeDirty();
    void MarkAncestors();
    void UpdateChildren();
    void FullUpdate();
    bool Stale() const { return layoutDirty_ || dirtyBelow_ || !laidOut_; }
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{};
    Vector2 sizeDelta_{100, 100};
    Vector2 size_{100, 100};
    bool rootRect_ = false;
    // layoutDirty_: size and position must be recomputed from changed values (every
    // rectangle below a dirty one is dirty too, so a read checks one flag). A new rectangle
    // is not dirty but not laidOut_: the canvas lays it out, as do its setters.
    // dirtyBelow_: a rectangle below has one of the two (the pass follows these).
    bool layoutDirty_ = true;
    bool dirtyBelow_ = false;
    bool applying_ = false;
    bool laidOut_ = false;
    // The rectangle the children were last laid out in.
    Vector2 laidSize_{};
    Vector2 laidPivot_{};

    friend class Canvas;
    // Set when a rectangle is made: the next canvas layout walks every active rectangle
    // once, as a new one may hang below a parent that does not know it yet.
    static SessionStatic<bool> created_;
};

}  // namespace heft
