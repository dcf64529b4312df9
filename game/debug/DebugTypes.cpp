/*
 * Puts the debug menu's component types into the type registry, each under a string equal to its
 * class name. One call to RegisterDebugTypes hands over the whole set, and the registry belongs to
 * the caller.
 */
#include "game/debug/DebugTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/debug/DebugMenu.h"
#include "game/debug/DebugMenuOpener.h"
#include "game/debug/DebugMenu_AddCoins.h"
#include "game/debug/DebugMenu_Close.h"
#include "game/debug/DebugMenu_Confirm.h"
#include "game/debug/DebugMenu_NumberFields.h"
#include "game/debug/DebugMenu_OpenMediationDebugger.h"
#include "game/debug/DebugMenu_ResetEverything.h"
#include "game/debug/DebugMenu_Switches.h"
#include "game/debug/DebugMenu_Text.h"

namespace heft {

// A new menu component needs both its include above and an Add line here, as Add takes the class
// itself as a template argument.
void RegisterDebugTypes(TypeRegistry& r) {
    r.Add<DebugMenu>("DebugMenu");
    r.Add<DebugMenuOpener>("DebugMenuOpener");
    r.Add<DebugMenu_Close>("DebugMenu_Close");
    r.Add<DebugMenu_Confirm>("DebugMenu_Confirm");
    r.Add<DebugMenu_Text>("DebugMenu_Text");
    r.Add<DebugMenu_AddCoins>("DebugMenu_AddCoins");
    // This type and the five after it have no include of their own name; they come in through the
    // headers above that carry other names.
    r.Add<DebugMenu_SetLevel>("DebugMenu_SetLevel");
    r.Add<DebugMenu_LevelOrder>("DebugMenu_LevelOrder");
    r.Add<DebugMenu_EnvColorIndex>("DebugMenu_EnvColorIndex");
    r.Add<DebugMenu_PlayerColorIndex>("DebugMenu_PlayerColorIndex");
    r.Add<DebugMenu_NoAds>("DebugMenu_NoAds");
    r.Add<DebugMenu_NoUIEnabler>("DebugMenu_NoUIEnabler");
    r.Add<DebugMenu_ResetEverything>("DebugMenu_ResetEverything");
    r.Add<DebugMenu_OpenMediationDebugger>("DebugMenu_OpenMediationDebugger");
}

}  // namespace heft
