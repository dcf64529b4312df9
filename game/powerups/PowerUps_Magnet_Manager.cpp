/*
 * Decides when the magnet may be offered and how long it lasts, from remote values and a counter
 * in GamePrefs. The rules are static and worked out on each call, so they need no instance; the
 * instance is there to hear Game_GameEnded and count down. Activate refills the counter and queues
 * the message that the pickup and the carried magnet listen for.
 */
#include "game/powerups/PowerUps_Magnet_Manager.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/PavoRemoteValues.h"
#include "game/core/GameManager.h"
#include "game/core/GameMessages.h"
#include "game/core/GamePrefs.h"
#include "game/core/Msg.h"
#include "game/powerups/PowerUps_MagnetMessages.h"

namespace heft {

SessionStatic<Ref<PowerUps_Magnet_Manager>> PowerUps_Magnet_Manager::instance;

void PowerUps_Magnet_Manager::Reflect(TypeBuilder<PowerUps_Magnet_Manager>& t) { t.Base<Behaviour>(); }

bool PowerUps_Magnet_Manager::Enabled() { return PavoRemoteValues::Get("PowerUps_Magnet_Enabled", true); }
int PowerUps_Magnet_Manager::StartLevel() { return PavoRemoteValues::Get("PowerUps_Magnet_StartLevel", 4); }
int PowerUps_Magnet_Manager::LevelsCount() { return PavoRemoteValues::Get("PowerUps_Magnet_LevelsCount", 2); }
int PowerUps_Magnet_Manager::UserMagnetRemaining() { return GamePrefs::GetInt("PowerUps_Magnet_Remaining", 0); }
void PowerUps_Magnet_Manager::SetUserMagnetRemaining(int value) { GamePrefs::SetInt("PowerUps_Magnet_Remaining", value); }

bool PowerUps_Magnet_Manager::Activated() { return Enabled() && UserMagnetRemaining() > 0; }

bool PowerUps_Magnet_Manager::ShouldDisable() { return !Enabled() || GameManager::CurrentLevel() < StartLevel(); }

bool PowerUps_Magnet_Manager::ShouldShowPrefab() {
    // With start level 4, level 3 fails and level 4 passes.
    return AdsManager::Rv_Enabled() && Enabled() && GameManager::CurrentLevel() >= StartLevel() && !Activated();
}

void PowerUps_Magnet_Manager::Activate() {
    // Sets the count instead of adding to it, and does so before queuing the message, so listeners
    // find Activated() up to date. A count of 2 goes to 1 and then 0 over two game ends.
    SetUserMagnetRemaining(LevelsCount());
    Msg::Queue<PowerUps_Magnet_Msg_Activated>();
}

void PowerUps_Magnet_Manager::Awake() { instance = this; }

void PowerUps_Magnet_Manager::OnDestroy() {
    // Leaves the reference alone if another instance has since taken it over in Awake.
    if (instance.Get() == this) instance = nullptr;
}

void PowerUps_Magnet_Manager::Start() { Msg::AddListener<Game_GameEnded>(this, &PowerUps_Magnet_Manager::OnGameEnded); }

void PowerUps_Magnet_Manager::OnGameEnded(Game_GameEnded&) {
    // The check keeps the count from dropping below zero, and leaves it untouched while the
    // power-up is disabled remotely.
    if (Activated()) SetUserMagnetRemaining(UserMagnetRemaining() - 1);
}

}  // namespace heft
