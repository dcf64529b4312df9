/*
 * Enters the widget classes and the mouse button enum into the type registry under fixed names.
 * The name strings are written out separately from the C++ class names, so renaming a class leaves
 * its registered name unchanged.
 */
#include "game/ui/UIWidgetsTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/ui/ButtonHandler.h"
#include "game/ui/ImagesRecolor.h"
#include "game/ui/LookAtCameraOnUpdate.h"
#include "game/ui/ModifiedButton.h"
#include "game/ui/MousePointerIndicator.h"
#include "game/ui/RepeatedTapBar.h"
#include "game/ui/SelectableButton.h"
#include "game/ui/SelectableButtonsManager.h"
#include "game/ui/Tab.h"
#include "game/ui/TabMenu.h"
#include "game/ui/TabsManager.h"
#include "game/ui/TextRecolor.h"
#include "game/ui/UIShake.h"

namespace heft {

void RegisterUIWidgetsTypes(TypeRegistry& r) {
    // Each name is bound to an explicit number; the value for any button is -1, which keeps it
    // apart from the real buttons 0 to 2.
    r.AddEnum<MouseButton>("MouseButton",
                           {{"AnyMouseButton", -1}, {"LeftButton", 0}, {"RightButton", 1}, {"Wheel", 2}});
    r.Add<Tab>("Tab");
    r.Add<TabMenu>("TabMenu");
    r.Add<TabsManager>("TabsManager");
    r.Add<ButtonHandler>("ButtonHandler");
    r.Add<ModifiedButton>("ModifiedButton");
    r.Add<SelectableButtonsManager>("SelectableButtonsManager");
    r.Add<SelectableButton>("SelectableButton");
    // The two entries with a dotted prefix do not match their C++ names; RepeatedTapBar itself is
    // registered without the prefix.
    r.Add<RepeatedTapBar_Start>("BrioLib.GamePrefab.RepeatedTapBar_Start");
    r.Add<RepeatedTapBar_End>("BrioLib.GamePrefab.RepeatedTapBar_End");
    r.Add<RepeatedTapBar>("RepeatedTapBar");
    r.Add<UIShake>("UIShake");
    r.Add<ImagesRecolor>("ImagesRecolor");
    r.Add<TextRecolor>("TextRecolor");
    r.Add<MousePointerIndicator>("MousePointerIndicator");
    r.Add<LookAtCameraOnUpdate>("LookAtCameraOnUpdate");
}

}  // namespace heft
