#include "game/analytics/GameAnalyticsTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/analytics/CheckPointManager.h"
#include "game/analytics/CheckPoint_Action.h"
#include "game/analytics/GAEvents.h"
#include "game/analytics/PavoRemoteValues.h"

namespace heft {

void RegisterAnalyticsTypes(TypeRegistry& r) {
    r.Add<PavoRemoteValues>("PavoRemoteValues");
    r.Add<GAEvents>("GAEvents");
    r.Add<CheckPointManager>("CheckPointManager");
    r.Add<CheckPoint_Action>("CheckPoint_Action");
    r.Add<CheckPoint_Trigger>("CheckPoint_Trigger");
}

}  // namespace heft
