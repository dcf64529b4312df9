#pragma once
// Asks the ad SDK to show its mediation debugger.
#include "engine/core/Behaviour.h"

namespace heft {

template <class T>
class TypeBuilder;

class DebugMenu_OpenMediationDebugger final : public Behaviour {
public:
    static void Reflect(TypeBuilder<DebugMenu_OpenMediationDebugger>& t);
    void OnButtonPressed();
};

}  // namespace heft
