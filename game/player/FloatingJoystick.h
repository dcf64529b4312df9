#pragma once
// A generic on-screen joystick: a background ring and a handle inside it. The pointer's
// offset from the background's centre, relative to the ring's radius times HandleRange,
// is the direction: length at most 1, zero inside DeadZone, optionally held to one axis
// or snapped to whole steps. Works on a screen-space overlay canvas (world units are
// pixels there).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/EventHandlers.h"

namespace heft {

template <class T>
class TypeBuilder;
class RectTransform;

enum class AxisOptions { Both = 0, Horizontal = 1, Vertical = 2 };

class FloatingJoystick : public Behaviour,
                         public IPointerDownHandler,
                         public IDragHandler,
                         public IPointerUpHandler {
public:
    static void Reflect(TypeBuilder<FloatingJoystick>& t);

    Ref<RectTransform> background;
    Ref<RectTransform> handle;
    float HandleRange = 1.0f;
    float DeadZone = 0.0f;
    AxisOptions axisOptions = AxisOptions::Both;
    bool snapX = false;
    bool snapY = false;

    Vector2 Direction() const { return input_; }
    float Horizontal() const { return input_.x; }
    float Vertical() const { return input_.y; }

    void Start() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;

    // Direction for a pointer at `pointer` over a ring centred at `centre` with radius
    // `radius` (all in screen pixels), with this joystick's settings.
    Vector2 DirectionFor(Vector2 pointer, Vector2 centre, float radius) const;

    // Direction back to zero and the handle centred (set pieces call it when they hand
    // the joystick back).
    void ResetInput();

protected:
    // The background's centre on the screen, and its radius there.
    Vector2 BackgroundScreenPosition() const;
    void SetBackgroundScreenPosition(Vector2 p);
    float BackgroundRadius() const;
    void ShowBackground(bool show);

private:
    Vector2 input_;
};

}  // namespace heft
