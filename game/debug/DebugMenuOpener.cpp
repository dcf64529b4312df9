/*
 * Counts presses on a button and opens DebugMenu once there are enough. Start and both entry
 * points ask Configs::DebugBuild, so event calls are also stopped in a release build.
 */
#include "game/debug/DebugMenuOpener.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Graphic.h"
#include "game/core/Configs.h"
#include "game/debug/DebugMenu.h"

namespace heft {

void DebugMenuOpener::Start() {
    if (Configs::DebugBuild()) return;
    for (Graphic* g : gameObject()->GetComponentsInChildren<Graphic>(true)) g->raycastTarget = false;
}

void DebugMenuOpener::OnButtonPressed() {
    if (!Configs::DebugBuild()) return;
    ++counter;
    // The press is counted first: the fourth compares 4 > 4 and does nothing, the fifth compares 5
    // > 4 and opens.
    if (counter > PressesBeforeOpening) DebugMenu::OpenMenu();
}

// Opens at once, but never in a release build.
void DebugMenuOpener::OpenMenu() {
    if (Configs::DebugBuild()) DebugMenu::OpenMenu();
}

void DebugMenuOpener::Reflect(TypeBuilder<DebugMenuOpener>& t) {
    t.Base<Behaviour>().Method("OnButtonPressed", &DebugMenuOpener::OnButtonPressed).Method("OpenMenu", &DebugMenuOpener::OpenMenu);
}

}  // namespace heft
