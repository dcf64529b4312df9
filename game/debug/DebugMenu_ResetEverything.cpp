/*
 * Deletes everything in GamePrefs on one press and reports it; no scene is reloaded here, so live
 * objects keep running.
 */
#include "game/debug/DebugMenu_ResetEverything.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/core/GamePrefs.h"
#include "game/debug/DebugMenu_Text.h"

namespace heft {

void DebugMenu_ResetEverything::OnButtonPressed() {
    GamePrefs::DeleteAll();
    DebugMenu_Text::SetText("Deleted Save");
}

void DebugMenu_ResetEverything::Reflect(TypeBuilder<DebugMenu_ResetEverything>& t) {
    t.Base<Behaviour>().Method("OnButtonPressed", &DebugMenu_ResetEverything::OnButtonPressed);
}

}  // namespace heft
