/*
 * Reports the course of a level: start, first visit or repeat, total levels played, win or loss,
 * time taken and restarts. Awake and OnBusStarted connect the handlers once. OnGameStarted stores
 * the start time that OnGameEnded subtracts, and keeps its first-visit flags and play counter in
 * GamePrefs.
 */
#include "game/analytics/LevelEvents.h"

#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

#include "engine/core/Time.h"
#include "game/analytics/EventsManager.h"
#include "game/analytics/GAEvents.h"
#include "game/core/GameMessages.h"
#include "game/core/GamePrefs.h"
#include "game/core/Level.h"
#include "game/core/Msg.h"
#include "game/utility/NumberText.h"

namespace heft {

SessionStatic<bool> LevelEvents::initialized{false};

void LevelEvents::Awake() {
    if (initialized) return;
    initialized = true;
    Msg::CustomStart.Add(this, &LevelEvents::OnBusStarted);
}

void LevelEvents::OnBusStarted() {
    Msg::AddListener<Game_GameStarted>(this, &LevelEvents::OnGameStarted);
    Msg::AddListener<Game_GameEnded>(this, &LevelEvents::OnGameEnded);
    Msg::AddListener<Event_RestartButtonPressed>(this, &LevelEvents::OnRestart);
}

void LevelEvents::OnGameStarted(Game_GameStarted& m) {
    const std::string& name = Level::LevelNameBuffer();
    GAEvents::AddDesignEvent({"Level:Started:", name});
    // "Level_FirstTime<level>", written into a buffer: a run may start mid-level (after an
    // offer), where nothing may take the heap.
    constexpr std::string_view kFirstTime = "Level_FirstTime";
    // Kept in a named variable because level.view() is read several times below.
    const NumberChars level(m.level);
    // "Level_FirstTime" has 15 characters, which leaves 24 for the number; a 64-bit integer with
    // its sign needs at most 20. No terminator is written, so the view must carry the length:
    // level 12 gives 17 characters.
    char keyChars[kFirstTime.size() + 24];
    std::memcpy(keyChars, kFirstTime.data(), kFirstTime.size());
    std::memcpy(keyChars + kFirstTime.size(), level.view().data(), level.view().size());
    const std::string_view firstKey(keyChars, kFirstTime.size() + level.view().size());
    // A missing key reads as true, meaning first visit. The flag is cleared right after the read,
    // so the next start of this level reports "Level:Repeated:".
    const bool first = GamePrefs::GetBool(firstKey, true);
    GamePrefs::SetBool(firstKey, false);
    GAEvents::AddDesignEvent({first ? "Level:Reached:" : "Level:Repeated:", name});
    startTime = Time::time();
    const int played = GamePrefs::GetInt("Levels_Played", 0) + 1;
    GamePrefs::SetInt("Levels_Played", played);
    GAEvents::AddDesignEvent({"Level:Played:", NumberChars(played).view()});
}

// Relies on the startTime set by OnGameStarted. A start at 12.4 and an end at 47.9 give 35.5, sent
// as 35.
void LevelEvents::OnGameEnded(Game_GameEnded& m) {
    const std::string& name = Level::LevelNameBuffer();
    GAEvents::AddDesignEvent({m.success ? "Level:Win:" : "Level:Lose:", name});
    // Scaled time: paused play does not count.
    EventsManager::SendValued({"Level:Time:", name}, std::floor(Time::time() - startTime));
}

void LevelEvents::OnRestart(Event_RestartButtonPressed&) { GAEvents::AddDesignEvent({"Level:Restarted:", Level::LevelNameBuffer()}); }

}  // namespace heft
