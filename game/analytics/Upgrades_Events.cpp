/*
 * Reports speed upgrades as design events, with the level of the upgrade, the way it was paid and
 * a running number kept in GamePrefs.
 */
#include "game/analytics/Upgrades_Events.h"

#include <string>

#include "game/analytics/GAEvents.h"
#include "game/core/GamePrefs.h"
#include "game/core/Msg.h"
#include "game/economy/Upgrades_Speed_Msg.h"
#include "game/utility/NumberText.h"

namespace heft {

SessionStatic<bool> Upgrades_Events::isInitialized{false};

void Upgrades_Events::Awake() {
    if (isInitialized) return;
    isInitialized = true;
    Msg::CustomStart.Add(this, &Upgrades_Events::OnBusStarted);
}

void Upgrades_Events::OnBusStarted() { Msg::AddListener<Upgrades_Speed_Msg>(this, &Upgrades_Events::OnSpeedUpgrade); }

void Upgrades_Events::OnSpeedUpgrade(Upgrades_Speed_Msg& m) {
    // Holds the number of this upgrade, starting at 1; the next one is stored at the end. Upgrade
    // 3 with Rv set sends "Upgrades:Speed:Upgrade:3_RV".
    const int count = GamePrefs::GetInt("Upgrades_Speed_UpgradeCount", 1);
    GAEvents::AddDesignEvent({"Upgrades:Speed:Upgrade:", NumberChars(m.Upgrade).view(), "_", m.Rv ? "RV" : "Coins"});
    GAEvents::AddDesignEvent({"Upgrades:Speed:UpgradeCount:", NumberChars(count).view()});
    GamePrefs::SetInt("Upgrades_Speed_UpgradeCount", count + 1);
}

}  // namespace heft
