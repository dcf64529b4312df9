/*
 * Passes a button press on to the ad service of the current SdkServices, if there is one.
 */
#include "game/debug/DebugMenu_OpenMediationDebugger.h"

#include "engine/core/Debug.h"
#include "engine/reflect/TypeBuilder.h"
#include "sdk/SdkServices.h"
#include "sdk/ads/LocalAdNetwork.h"

namespace heft {

void DebugMenu_OpenMediationDebugger::OnButtonPressed() {
    SdkServices* sdk = SdkServices::current();
    // A run may have no SDK; the press then leaves a warning in the log instead of dereferencing
    // null.
    if (!sdk) {
        Debug::LogWarning("DebugMenu: no ad SDK in this run; mediation debugger not shown");
        return;
    }
    sdk->ads().ShowMediationDebugger();
}

void DebugMenu_OpenMediationDebugger::Reflect(TypeBuilder<DebugMenu_OpenMediationDebugger>& t) {
    t.Base<Behaviour>().Method("OnButtonPressed", &DebugMenu_OpenMediationDebugger::OnButtonPressed);
}

}  // namespace heft
