#pragma once
// An on/off switch: a click flips isOn and calls onValueChanged; `graphic` (the check
// mark) is shown only while on. Toggles in one ToggleGroup are exclusive.
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/data/Event.h"

namespace heft {

template <class T>
class TypeBuilder;


class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    Event<bool> onValueChanged;
    Ref<Graphic> graphic;
    Ref<ToggleGroup> group;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }

    void OnEnable() override;
    void OnPointerClick(PointerEventData& e) override;

    static void Reflect(TypeBuilder<Toggle>& t);

private:
    void Set(bool on, bool notify);
    void UpdateGraphic();
    bool isOn_ = false;
};

class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;
    static void Reflect(TypeBuilder<ToggleGroup>& t);
};

}  // namespace heft
