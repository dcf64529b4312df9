#pragma once
// A group of mutually exclusive buttons: selecting a list position turns that button on
// and every other one off.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"

namespace heft {

template <class T>
class TypeBuilder;

class SelectableButton;

class SelectableButtonsManager final : public Behaviour {
public:
    static void Reflect(TypeBuilder<SelectableButtonsManager>& t);
    static SessionStatic<Ref<SelectableButtonsManager>> instance;

    std::vector<Ref<SelectableButton>> SelectableButtons;

    // Compares list positions, not the buttons' ButtonIndex.
    void ButtonSelected(int index);

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace heft
