/*
 * Enters the joystick, touch, swipe and FTUE types into the type registry under string names, with
 * the three enums ahead of the classes.
 */
#include "engine/reflect/TypeRegistry.h"
#include "game/player/FloatingJoystick.h"
#include "game/player/MovementFTUE.h"
#include "game/player/PlayerTypes.h"
#include "game/player/Player_FtueReq.h"
#include "game/player/Player_RequestFTUE.h"
#include "game/player/SlideToPlayFTUE.h"
#include "game/player/SwipeDetector.h"
#include "game/player/SwipeEvent.h"
#include "game/player/TouchInput.h"
#include "game/player/TouchJoystick.h"
#include "game/setpieces/FtueType.h"

namespace heft {

void RegisterPlayerInputTypes(TypeRegistry& r) {
    // Each enumerator's name is paired by hand with a number, so a change to one of these enums
    // has to be repeated here.
    r.AddEnum<AxisOptions>("AxisOptions", {{"Both", 0}, {"Horizontal", 1}, {"Vertical", 2}});
    r.AddEnum<SwipeDirection>("SwipeDirection", {{"None", 0}, {"Left", 1}, {"Right", 2}, {"Down", 3}, {"Up", 4}});
    r.AddEnum<FtueType>("FtueType", {{"GoBig", 0}, {"GoSmall", 1}, {"GoMid", 2}});
    // The name is a separate string, so renaming the class in C++ does not change the name it is
    // registered under.
    r.Add<UtilityData_FtueControl>("UtilityData_FtueControl");
    r.Add<FloatingJoystick>("FloatingJoystick");
    r.Add<TouchJoystick>("TouchJoystick");
    r.Add<TouchInput>("TouchInput");
    r.Add<SwipeEvent>("SwipeEvent");
    r.Add<SwipeDetector>("SwipeDetector");
    r.Add<MovementFTUE>("MovementFTUE");
    r.Add<SlideToPlayFTUE>("SlideToPlayFTUE");
    r.Add<Player_FtueReq>("Player_FtueReq");
    r.Add<Player_RequestFTUE>("Player_RequestFTUE");
}

}  // namespace heft
