/*
 * Reports weapons shown and taken as design events, by level and by weapon name. The first
 * instance to wake subscribes at the bus start; activations also carry a running number that
 * GamePrefs keeps.
 */
#include "game/analytics/WeaponSystem_Events.h"

#include <string>

#include "game/analytics/GAEvents.h"
#include "game/combat/WeaponSystemMessages.h"
#include "game/core/GamePrefs.h"
#include "game/core/Level.h"
#include "game/core/Msg.h"
#include "game/utility/NumberText.h"

namespace heft {

SessionStatic<bool> WeaponSystem_Events::initialized{false};

void WeaponSystem_Events::Awake() {
    if (initialized) return;
    initialized = true;
    Msg::CustomStart.Add(this, &WeaponSystem_Events::OnBusStarted);
}

void WeaponSystem_Events::OnBusStarted() {
    Msg::AddListener<WeaponSystem_Msg_Spawned>(this, &WeaponSystem_Events::OnSpawned);
    Msg::AddListener<WeaponSystem_Msg_Activated>(this, &WeaponSystem_Events::OnActivated);
}

// Level and weapon go out as two separate events, so neither name contains the other.
void WeaponSystem_Events::OnSpawned(WeaponSystem_Msg_Spawned& m) {
    GAEvents::AddDesignEvent({"Weapon:Spawned:", Level::LevelNameBuffer()});
    GAEvents::AddDesignEvent({"Weapon:Type:Spawned:", m.WeaponName});
}

void WeaponSystem_Events::OnActivated(WeaponSystem_Msg_Activated& m) {
    // Reads the number of this activation, 1 when nothing is stored. The value written back below
    // is one ahead, so the first activation sends 1 and leaves 2.
    const int count = GamePrefs::GetInt("WeaponSystem_ActivatedCount", 1);
    GAEvents::AddDesignEvent({"Weapon:Activated:", Level::LevelNameBuffer()});
    GAEvents::AddDesignEvent({"Weapon:Type:Activated:", m.WeaponName});
    GAEvents::AddDesignEvent({"Weapon:ActivatedCount:", NumberChars(count).view()});
    GamePrefs::SetInt("WeaponSystem_ActivatedCount", count + 1);
}

}  // namespace heft
