/*
 * Adds the tutorial components to the type registry: the player utility, the platform that starts
 * it, the arcade hint manager and the two pointer types.
 */
#include "game/ftue/FtueTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/ftue/FtueArcadeManager.h"
#include "game/ftue/PlatformFtue.h"
#include "game/ftue/PlayerUtility_FtueControl.h"
#include "game/ftue/Pointer.h"
#include "game/ftue/PointerList.h"

namespace heft {

void RegisterFtueTypes(TypeRegistry& r) {
    r.Add<PlayerUtility_FtueControl>("PlayerUtility_FtueControl");
    r.Add<PlatformFtue>("PlatformFtue");
    r.Add<FtueArcadeManager>("FtueArcadeManager");
    r.Add<Pointer>("Pointer");
    r.Add<PointerList>("PointerList");
}

}  // namespace heft
