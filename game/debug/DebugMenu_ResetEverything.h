#pragma once
// Wipes every stored setting at once; no confirmation is asked.
#include "engine/core/Behaviour.h"

namespace heft {

template <class T>
class TypeBuilder;

class DebugMenu_ResetEverything final : public Behaviour {
public:
    static void Reflect(TypeBuilder<DebugMenu_ResetEverything>& t);
    void OnButtonPressed();
};

}  // namespace heft
