#pragma once
// The hidden button that opens the debug menu: the fifth press opens it, and so does every
// later one. In a release build it takes no taps at all, so nothing of the menu can be
// reached and a tap there starts the run like anywhere else.
#include "engine/core/Behaviour.h"

namespace heft {

template <class T>
class TypeBuilder;

class DebugMenuOpener final : public Behaviour {
public:
    static void Reflect(TypeBuilder<DebugMenuOpener>& t);
    static constexpr int PressesBeforeOpening = 4;

    void OnButtonPressed();
    void OpenMenu();
    int presses() const { return counter; }

    void Start() override;

private:
    int counter = 0;
};

}  // namespace heft
