/*
 * Turns pointer presses and drags into a steering vector kept in input_. A press shows the ring,
 * moves it under the pointer and then runs the drag code, so the direction is measured from where
 * the press landed; a release zeroes the input and hides the ring. DirectionFor does the
 * arithmetic without changing any state, and OnDrag feeds it the ring's centre and radius on the
 * screen.
 */
#include "game/player/FloatingJoystick.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

namespace heft {

void FloatingJoystick::Reflect(TypeBuilder<FloatingJoystick>& t) {
    t.Base<Behaviour>()
        .Field("background", &FloatingJoystick::background)
        .Field("handle", &FloatingJoystick::handle)
        .Field("HandleRange", &FloatingJoystick::HandleRange)
        .Field("DeadZone", &FloatingJoystick::DeadZone)
        .Field("axisOptions", &FloatingJoystick::axisOptions)
        .Field("snapX", &FloatingJoystick::snapX)
        .Field("snapY", &FloatingJoystick::snapY);
}

void FloatingJoystick::Start() {
    HandleRange = std::fabs(HandleRange);
    // At a DeadZone of 1 there is still input, but only from a pointer beyond the reach.
    DeadZone = Mathf::Clamp(std::fabs(DeadZone), 0.0f, 1.0f);
    ResetInput();
}

namespace {
// A whole step (-1, 0, 1) for one axis: kept when the direction leans towards it.
float Snap(float value, Vector2 dir, bool horizontal) {
    if (value == 0.0f) return 0.0f;
    const float lean = horizontal ? std::fabs(dir.x) : std::fabs(dir.y);
    const float other = horizontal ? std::fabs(dir.y) : std::fabs(dir.x);
    // The factor is tan 22.5 degrees. For (0.9, 0.3), y needs 0.9 * 0.414 = 0.373 and falls short,
    // so the result is (1, 0); (0.7, 0.5) passes on both axes and gives (1, 1).
    if (lean >= other * 0.4142136f) return value > 0 ? 1.0f : -1.0f;  // within 67.5 degrees of the axis
    return 0.0f;
}
}  // namespace

Vector2 FloatingJoystick::DirectionFor(Vector2 pointer, Vector2 centre, float radius) const {
    const float reach = radius * HandleRange;
    // The negated test also refuses a NaN reach, besides the zero radius of a missing background,
    // before the division.
    if (!(reach > 0.0f)) return Vector2();
    Vector2 d = (pointer - centre) / reach;
    if (axisOptions == AxisOptions::Horizontal) d.y = 0.0f;
    if (axisOptions == AxisOptions::Vertical) d.x = 0.0f;
    // Measured after the axis filter, so a dropped component cannot lift the pointer out of the
    // dead zone.
    const float m = d.magnitude();
    if (!(m > DeadZone)) return Vector2();
    if (m > 1.0f) d = d / m;
    // Both snaps compare the unsnapped components; an x already rounded to 1 would weigh too
    // heavily against y.
    const Vector2 raw = d;
    if (snapX) d.x = Snap(d.x, raw, true);
    if (snapY) d.y = Snap(d.y, raw, false);
    return d;
}

void FloatingJoystick::OnPointerDown(PointerEventData& e) {
    ShowBackground(true);
    SetBackgroundScreenPosition(e.position);
    OnDrag(e);
}

void FloatingJoystick::OnDrag(PointerEventData& e) {
    input_ = DirectionFor(e.position, BackgroundScreenPosition(), BackgroundRadius());
    RectTransform* bg = background.Get();
    if (RectTransform* h = handle.Get(); h && bg)
        h->SetAnchoredPosition(input_ * (bg->rect().width * 0.5f * HandleRange));
}

void FloatingJoystick::OnPointerUp(PointerEventData&) {
    ResetInput();
    ShowBackground(false);
}

void FloatingJoystick::ResetInput() {
    input_ = Vector2();
    if (RectTransform* h = handle.Get()) h->SetAnchoredPosition(Vector2());
}

Vector2 FloatingJoystick::BackgroundScreenPosition() const {
    const RectTransform* bg = background.Get();
    if (!bg) return Vector2();
    const Vector3 p = bg->position();
    return {p.x, p.y};
}

// Through anchoredPosition, so the next layout pass keeps the new place.
void FloatingJoystick::SetBackgroundScreenPosition(Vector2 p) {
    RectTransform* bg = background.Get();
    if (!bg) return;
    const float localWidth = bg->rect().width;
    // Screen pixels per local unit: a ring 200 wide locally and 300 on the screen gives 1.5, so a
    // move of 30 pixels adds 20 to anchoredPosition.
    const float scale = localWidth > 0.0f ? bg->worldRect().width / localWidth : 1.0f;
    const Vector2 offset = p - BackgroundScreenPosition();
    bg->SetAnchoredPosition(bg->anchoredPosition() + offset / (scale > 0.0f ? scale : 1.0f));
}

float FloatingJoystick::BackgroundRadius() const {
    const RectTransform* bg = background.Get();
    return bg ? bg->worldRect().width * 0.5f : 0.0f;
}

void FloatingJoystick::ShowBackground(bool show) {
    if (RectTransform* bg = background.Get())
        if (bg->gameObject()->activeSelf() != show) bg->gameObject()->SetActive(show);
}

}  // namespace heft
