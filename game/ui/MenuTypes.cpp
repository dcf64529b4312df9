/*
 * Enters the menu types and the screen switches in the type registry.
 */
#include "game/ui/MenuTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/ui/Menu.h"
#include "game/ui/UIManager.h"

namespace heft {

void RegisterMenuTypes(TypeRegistry& r) {
    r.Add<MenuEntry>("MenuEntry");
    r.Add<Menu>("Menu");
    r.Add<MenuConsecutivePlay>("MenuConsecutivePlay");
    r.Add<OpenMenuOnEnable>("OpenMenuOnEnable");
    // This name and the two after it carry a dotted prefix, so they differ from their C++ class
    // names.
    r.Add<UIManager>("BrioLib.GamePrefab.UIManager");
    r.Add<UI_TapToDisable>("BrioLib.GamePrefab.UI.UI_TapToDisable");
    r.Add<UI_TurnOffAfterLevels>("BrioLib.GamePrefab.UI.UI_TurnOffAfterLevels");
}

}  // namespace heft
