#pragma once
// An on/off switch: a click flips isOn and calls onValueChanged; `graphic` (the check
// mark) is shown only while on. Toggles in one ToggleGroup are exclusive.
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace heft {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    UIEvent<bool> onValueChanged;
    Ref<Graphic> graphic;
    Ref<ToggleGroup> group;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    void OnEnable() override;
    void OnPointerClick(PointerEventData& e) override;

private:
    void Set(bool on, bool notify);
    void UpdateGraphic();
    bool isOn_ = false;
};

class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;
};

}  // namespace heft
