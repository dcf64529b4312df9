/*
 * Reports magnets shown and taken as design events, and numbers the activations across runs
 * through GamePrefs. The first instance to wake hooks the bus start, where both listeners are
 * added.
 */
#include "game/analytics/PowerUps_Magnet_Events.h"

#include <string>

#include "game/analytics/GAEvents.h"
#include "game/core/GamePrefs.h"
#include "game/core/Level.h"
#include "game/core/Msg.h"
#include "game/powerups/PowerUps_MagnetMessages.h"
#include "game/utility/NumberText.h"

namespace heft {

SessionStatic<bool> PowerUps_Magnet_Events::initialized{false};

void PowerUps_Magnet_Events::Awake() {
    if (initialized) return;
    initialized = true;
    Msg::CustomStart.Add(this, &PowerUps_Magnet_Events::OnBusStarted);
}

void PowerUps_Magnet_Events::OnBusStarted() {
    Msg::AddListener<PowerUps_Magnet_Msg_Spawned>(this, &PowerUps_Magnet_Events::OnSpawned);
    Msg::AddListener<PowerUps_Magnet_Msg_Activated>(this, &PowerUps_Magnet_Events::OnActivated);
}

void PowerUps_Magnet_Events::OnSpawned(PowerUps_Magnet_Msg_Spawned&) {
    GAEvents::AddDesignEvent({"Magnet:Spawned:", Level::LevelNameBuffer()});
}

void PowerUps_Magnet_Events::OnActivated(PowerUps_Magnet_Msg_Activated&) {
    // The stored value is the number of the next activation, not the total so far. With nothing
    // stored, the first activation sends 1 and stores 2; the second sends 2 and stores 3.
    const int count = GamePrefs::GetInt("Magnet_ActivatedCount", 1);
    GAEvents::AddDesignEvent({"Magnet:Activated:", Level::LevelNameBuffer()});
    GAEvents::AddDesignEvent({"Magnet:ActivatedCount:", NumberChars(count).view()});
    GamePrefs::SetInt("Magnet_ActivatedCount", count + 1);
}

}  // namespace heft
