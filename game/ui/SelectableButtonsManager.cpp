/*
 * Sends each selection to the whole list of buttons, relying on them to ignore a state they
 * already have.
 */
#include "game/ui/SelectableButtonsManager.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/ui/SelectableButton.h"

namespace heft {

SessionStatic<Ref<SelectableButtonsManager>> SelectableButtonsManager::instance;

void SelectableButtonsManager::Reflect(TypeBuilder<SelectableButtonsManager>& t) {
    t.Base<Behaviour>()
        .Field("SelectableButtons", &SelectableButtonsManager::SelectableButtons)
        .Method("ButtonSelected", &SelectableButtonsManager::ButtonSelected);
}

void SelectableButtonsManager::Awake() { instance = this; }

void SelectableButtonsManager::OnDestroy() {
    // If another manager has since taken over instance in its Awake, that one must stay
    // registered.
    if (instance.Get() == this) instance = nullptr;
}

// Buttons switch in list order, so a new one early in the list turns on before the old one turns
// off. An index outside the list, such as -1, turns them all off.
void SelectableButtonsManager::ButtonSelected(int index) {
    for (size_t i = 0; i < SelectableButtons.size(); ++i) {
        SelectableButton* b = SelectableButtons[i].Get();
        if (!b) continue;
        if (static_cast<int>(i) == index) b->TurnOn();
        else b->TurnOff();
    }
}

}  // namespace heft
