/*
 * Enters the analytics components in the TypeRegistry, pairing a class with a text name. The
 * components named here subscribe, queue or read values in their own files; this one creates none
 * of them.
 */
#include "game/analytics/GameAnalyticsTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/analytics/AdsEvents.h"
#include "game/analytics/CheckPointManager.h"
#include "game/analytics/CoinEvents.h"
#include "game/analytics/ShopEvents.h"
#include "game/analytics/EnemyEvents.h"
#include "game/analytics/EventsManager.h"
#include "game/analytics/LevelEvents.h"
#include "game/analytics/PavoEvents.h"
#include "game/analytics/SocialEvents.h"
#include "game/analytics/CheckPoint_Action.h"
#include "game/analytics/GAEvents.h"
#include "game/analytics/GameMode_KillAllEnemies_Events.h"
#include "game/analytics/PavoRemoteValues.h"
#include "game/analytics/WeaponSystem_Events.h"
#include "game/analytics/Upgrades_Events.h"
#include "game/analytics/PowerUps_Magnet_Events.h"

namespace heft {

// The name is a plain string that the compiler does not tie to the template argument, so a renamed
// class still compiles with its old text. Change both together.
void RegisterAnalyticsTypes(TypeRegistry& r) {
    // Types with a Reflect of their own, such as this one, and types that declare none, such as
    // LevelEvents, are added by the same call.
    r.Add<PavoRemoteValues>("PavoRemoteValues");
    r.Add<GAEvents>("GAEvents");
    r.Add<CheckPointManager>("CheckPointManager");
    r.Add<CheckPoint_Action>("CheckPoint_Action");
    r.Add<CheckPoint_Trigger>("CheckPoint_Trigger");
    r.Add<EventsManager>("EventsManager");
    r.Add<PavoEvents>("PavoEvents");
    r.Add<LevelEvents>("LevelEvents");
    r.Add<CoinEvents>("CoinEvents");
    r.Add<ShopEvents>("ShopEvents");
    r.Add<AdsEvents>("AdsEvents");
    r.Add<SocialEvents>("SocialEvents");
    r.Add<EnemyEvents>("EnemyEvents");
    r.Add<WeaponSystem_Events>("WeaponSystem_Events");
    r.Add<GameMode_KillAllEnemies_Events>("GameMode_KillAllEnemies_Events");
    r.Add<Upgrades_Events>("Upgrades_Events");
    r.Add<PowerUps_Magnet_Events>("PowerUps_Magnet_Events");
}

}  // namespace heft
