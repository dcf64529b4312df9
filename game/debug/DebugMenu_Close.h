#pragma once
// Leaves the debug menu by restarting the program: the custom-start list is emptied first,
// so the long-lived services register their handlers afresh on the next bus, once.
#include "engine/core/Behaviour.h"

namespace heft {

template <class T>
class TypeBuilder;

class DebugMenu_Close final : public Behaviour {
public:
    static void Reflect(TypeBuilder<DebugMenu_Close>& t);
    void OnButtonPressed();
};

}  // namespace heft
