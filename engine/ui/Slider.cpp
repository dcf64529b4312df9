/*
 * Holds a number within limits and converts it to and from a position along a track. Pointer input
 * runs through UpdateDrag to a normalised value, then to Set, which clamps, stores, redraws and
 * notifies. Drawing goes the other way: UpdateVisuals turns the stored value into anchors for the
 * fill and the handle. Direction only mirrors or swaps the axis at these two ends, so the value
 * itself does not depend on it.
 */
#include "engine/ui/Slider.h"

#include "engine/reflect/TypeBuilder.h"
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace heft {

void Slider::SetMinValue(float v) {
    min_ = v;
    Set(value_, true);
    // Set returns early when the value is still the same, yet its position may have moved: with
    // value 5 and maximum 10, lowering the minimum from 0 to -10 moves it from 0.5 to 0.75.
    UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
    max_ = v;
    Set(value_, true);
    UpdateVisuals();
}
void Slider::SetWholeNumbers(bool w) {
    whole_ = w;
    Set(value_, true);
    UpdateVisuals();
}
void Slider::SetDirection(SliderDirection d) {
    direction_ = d;
    UpdateVisuals();
}

float Slider::Clamp(float v) const {
    // The limits may be given in either order; sorting them here keeps the clamp valid when min_
    // is above max_.
    float lo = std::fmin(min_, max_), hi = std::fmax(min_, max_);
    v = Mathf::Clamp(v, lo, hi);
    if (whole_) v = std::round(v);
    return v;
}

float Slider::normalizedValue() const {
    // Avoids 0 / 0 for an empty range. A reversed range needs no special case: from 10 to 0, value
    // 2.5 gives -7.5 / -10 = 0.75.
    if (max_ == min_) return 0;
    return Mathf::Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::Set(float v, bool notify) {
    v = Clamp(v);
    // Compared after clamping, so dragging on past the end of the track raises no further events.
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    value_ = Clamp(value_);
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    const float n = normalizedValue();
    const int a = axis();
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 mn{0, 0}, mx{1, 1};
        // At n = 0.25 the fill spans 0 to 0.25 of its parent, or 0.75 to 1 when reversed.
        if (reversed()) mn[a] = 1 - n;
        else mx[a] = n;
        fill->SetAnchors(mn, mx);
    }
    if (RectTransform* h = handleRect.Get()) {
        Vector2 mn{0, 0}, mx{1, 1};
        // Both anchors meet at the value on the slide axis, while on the other axis they span the
        // parent.
        mn[a] = mx[a] = reversed() ? 1 - n : n;
        h->SetAnchors(mn, mx);
    }
}

RectTransform* Slider::TrackRect() const {
    // The handle moves over its parent's rectangle; without a handle, the fill's parent.
    if (RectTransform* h = handleRect.Get()) return ComponentCast<RectTransform>::Of(h->parent());
    if (RectTransform* f = fillRect.Get()) return ComponentCast<RectTransform>::Of(f->parent());
    return ComponentCast<RectTransform>::Of(transform());
}

// The inverse of UpdateDrag, measured on the same track. With a range of 0 to 10 reversed, value
// 2.5 gives n = 0.75; on a track from -100 to 100 that is local 50. Returns false and leaves out
// untouched when there is no track or the range is empty.
bool Slider::ScreenPointForValue(float v, Vector2& out) const {
    RectTransform* track = TrackRect();
    if (!track || max_ == min_) return false;
    float n = Mathf::Clamp01((Clamp(v) - min_) / (max_ - min_));
    if (reversed()) n = 1 - n;
    Rect r = track->rect();
    Vector2 local = r.center();
    local[axis()] = r.min()[axis()] + r.size()[axis()] * n;
    Vector3 w = track->TransformPoint({local.x, local.y, 0});
    out = {w.x, w.y};
    return true;
}

void Slider::UpdateDrag(Vector2 screenPoint) {
    RectTransform* track = TrackRect();
    if (!track) return;
    Vector2 p = screenPoint - handleOffset_;
    Vector3 local = track->InverseTransformPoint({p.x, p.y, track->position().z});
    Rect r = track->rect();
    const int a = axis();
    if (r.size()[a] <= 0) return;
    float n = Mathf::Clamp01((Vector2{local.x, local.y}[a] - r.min()[a]) / r.size()[a]);
    if (reversed()) n = 1 - n;
    SetNormalizedValue(n);
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (!IsInteractable()) return;
    Selectable::OnPointerDown(e);
    // Cleared before the test, as UpdateDrag subtracts it and a jump must not use the offset of an
    // earlier grab.
    handleOffset_ = {};
    // Grabbing the handle keeps its offset; a press elsewhere on the track jumps there.
    if (RectTransform* h = handleRect.Get(); h && h->ContainsWorldPoint(e.position)) {
        Vector3 c = h->TransformPoint({h->rect().center().x, h->rect().center().y, 0});
        // A press at 110 on a handle centred at 100 stores 10, so dragging to 150 aims the centre
        // at 140.
        handleOffset_ = e.position - Vector2{c.x, c.y};
    } else {
        UpdateDrag(e.position);
    }
}

void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& e) {
    if (!IsInteractable()) return;
    UpdateDrag(e.position);
}

void Slider::Reflect(TypeBuilder<Slider>& t) {
    t.Base<Selectable>()
        .Field("fillRect", &Slider::fillRect)
        .Field("handleRect", &Slider::handleRect)
        .Property("direction", &Slider::direction, &Slider::SetDirection)
        .Property("minValue", &Slider::minValue, &Slider::SetMinValue)
        .Property("maxValue", &Slider::maxValue, &Slider::SetMaxValue)
        .Property("wholeNumbers", &Slider::wholeNumbers, &Slider::SetWholeNumbers)
        .Property("value", &Slider::value, &Slider::SetValueWithoutNotify)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Method("SetValue", &Slider::SetValue);
}

}  // namespace heft
