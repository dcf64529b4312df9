#pragma once
// A value between minValue and maxValue shown by a fill rectangle (stretched from the
// start of its parent to the value) and a handle (placed at the value). The pointer sets
// it on press and while dragging; code sets it with or without onValueChanged.
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Selectable.h"
#include "engine/data/Event.h"

namespace heft {

template <class T>
class TypeBuilder;


class RectTransform;

enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

class Slider : public Selectable,
               public IInitializePotentialDragHandler,
               public IDragHandler {
public:
    Event<float> onValueChanged;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    bool wholeNumbers() const { return whole_; }
    void SetWholeNumbers(bool w);
    SliderDirection direction() const { return direction_; }
    void SetDirection(SliderDirection d);

    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float n) { SetValue(min_ + (max_ - min_) * n); }

    // Where on screen the pointer must be for this value (along the middle of the track).
    bool ScreenPointForValue(float v, Vector2& out) const;
    void UpdateVisuals();

    static void Reflect(TypeBuilder<Slider>& t);

    void OnEnable() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;

private:
    void Set(float v, bool notify);
    float Clamp(float v) const;
    RectTransform* TrackRect() const;
    void UpdateDrag(Vector2 screenPoint);
    int axis() const { return direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft ? 0 : 1; }
    bool reversed() const { return direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom; }

    float min_ = 0, max_ = 1, value_ = 0;
    bool whole_ = false;
    SliderDirection direction_ = SliderDirection::LeftToRight;
    Vector2 handleOffset_;  // press point minus handle centre, so a grabbed handle does not jump
};

}  // namespace heft
