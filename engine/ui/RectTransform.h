#pragma once
// A Transform laid out as a rectangle inside its parent's rectangle. The anchors are
// fractions of the parent rectangle; the pivot is a fraction of this one.
// anchoredPosition places the pivot relative to the anchor reference point, and
// sizeDelta is the size beyond the anchors' spread. Setting any of them lays out this
// rectangle and its RectTransform descendants at once, so world corners are current.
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
    // Canvases size their root rectangle directly (screen size over the scale factor).
    void SetRootRect(Vector2 size, Vector3 position, float scale);

    static void Reflect(TypeBuilder<RectTransform>& t);

protected:
    void OnTransformParentChanged() override { ForceUpdateRectTransforms(); }

private:
    void ApplySelf();
    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{};
    Vector2 sizeDelta_{100, 100};
    Vector2 size_{100, 100};
    bool rootRect_ = false;
};

}  // namespace heft
