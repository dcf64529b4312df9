/*
 * Empties Msg::CustomStart before loading scene 0, so the next bus does not start with callbacks
 * left from before.
 */
#include "game/debug/DebugMenu_Close.h"

#include "engine/core/SceneManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/Msg.h"

namespace heft {

void DebugMenu_Close::OnButtonPressed() {
    Msg::CustomStart.Clear();
    SceneManager::LoadScene(0);
}

void DebugMenu_Close::Reflect(TypeBuilder<DebugMenu_Close>& t) {
    t.Base<Behaviour>().Method("OnButtonPressed", &DebugMenu_Close::OnButtonPressed);
}

}  // namespace heft
