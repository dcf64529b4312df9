#pragma once
// One button of a SelectableButtonsManager group, on or off. Turning on plays
// TurnOnAnimation from its closed state, turning off plays TurnOffAnimation; a button
// that never was on does not play its off animation. Subclasses hook the three events.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;

class UIAnimation;

class SelectableButton : public Behaviour {
public:
    static void Reflect(TypeBuilder<SelectableButton>& t);

    int ButtonIndex = 0;
    Ref<UIAnimation> TurnOnAnimation;
    Ref<UIAnimation> TurnOffAnimation;

    void ButtonPressed();
    void TurnOn();
    void TurnOff();
    bool IsOn() const { return IsOn_; }

    virtual void OnButtonPressed() {}
    virtual void OnTurnOff() {}
    virtual void OnTurnOn() {}

private:
    bool IsOn_ = false;
};

}  // namespace heft
