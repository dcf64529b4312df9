/*
 * Adds up gathered coins in two places, a member for the current level and a preference for the
 * lifetime total, and reports both when the game ends.
 */
#include "game/analytics/CoinEvents.h"

#include "game/analytics/EventsManager.h"
#include "game/core/GameMessages.h"
#include "game/core/GamePrefs.h"
#include "game/core/Level.h"
#include "game/core/Msg.h"
#include "game/economy/ResourceMessages.h"

namespace heft {

SessionStatic<bool> CoinEvents::isInitialized{false};

void CoinEvents::Awake() {
    if (isInitialized) return;
    isInitialized = true;
    Msg::CustomStart.Add(this, &CoinEvents::OnBusStarted);
}

void CoinEvents::OnBusStarted() {
    // Runs on each bus start, so the level count begins again while the stored total carries on.
    ResourceGatheredInLevel = 0;
    Msg::AddListener<Resource_ResourceAddedMsg>(this, &CoinEvents::OnAdded);
    Msg::AddListener<Resource_ResourceUsedMsg>(this, &CoinEvents::OnUsed);
    Msg::AddListener<Game_GameEnded>(this, &CoinEvents::OnGameEnded);
}

void CoinEvents::OnAdded(Resource_ResourceAddedMsg& m) {
    ResourceGatheredInLevel += m.AddAmount;
    GamePrefs::SetInt("Resource_GatheredFromStart", GamePrefs::GetInt("Resource_GatheredFromStart", 0) + m.AddAmount);
}

// Spending lowers neither count: gathering 30 and using 10 still reports 30.
void CoinEvents::OnUsed(Resource_ResourceUsedMsg&) {}

void CoinEvents::OnGameEnded(Game_GameEnded&) {
    const std::string& name = Level::LevelNameBuffer();
    EventsManager::SendValued({"Coins:InLevel:", name}, static_cast<float>(ResourceGatheredInLevel));
    EventsManager::SendValued({"Coin:Total:", name}, static_cast<float>(GamePrefs::GetInt("Resource_GatheredFromStart", 0)));
}

}  // namespace heft
