/*
 * A press does not change the button's own state: it goes to the manager with ButtonIndex, and the
 * manager calls TurnOn or TurnOff on the buttons in its list.
 */
#include "game/ui/SelectableButton.h"

#include "engine/core/Debug.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/ui/SelectableButtonsManager.h"
#include "game/ui/UIAnimation.h"

namespace heft {

void SelectableButton::Reflect(TypeBuilder<SelectableButton>& t) {
    t.Base<Behaviour>()
        .Field("ButtonIndex", &SelectableButton::ButtonIndex)
        .Field("TurnOnAnimation", &SelectableButton::TurnOnAnimation)
        .Field("TurnOffAnimation", &SelectableButton::TurnOffAnimation)
        .Method("ButtonPressed", &SelectableButton::ButtonPressed)
        .Method("TurnOn", &SelectableButton::TurnOn)
        .Method("TurnOff", &SelectableButton::TurnOff);
}

void SelectableButton::ButtonPressed() {
    if (SelectableButtonsManager* m = SelectableButtonsManager::instance.Get()) m->ButtonSelected(ButtonIndex);
    else Debug::LogWarning("SelectableButton: no SelectableButtonsManager in the scene");
    // Runs after the manager has switched the buttons, and also when there is no manager.
    OnButtonPressed();
}

// Replays the animation from its closed state.
static void Replay(UIAnimation* a) {
    if (!a) return;
    a->ForceClose();
    a->Open();
}

void SelectableButton::TurnOn() {
    // The manager calls this on each selection of the button, so without the check a repeated
    // press would replay the animation.
    if (IsOn_) return;
    IsOn_ = true;
    Replay(TurnOnAnimation.Get());
    OnTurnOn();
}

void SelectableButton::TurnOff() {
    if (!IsOn_) return;
    // Set before the hook runs, so OnTurnOff already sees IsOn() as false.
    IsOn_ = false;
    Replay(TurnOffAnimation.Get());
    OnTurnOff();
}

}  // namespace heft
