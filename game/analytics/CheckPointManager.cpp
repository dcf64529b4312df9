/*
 * Sends a checkpoint shortly after the scene starts and another when the game-started message
 * arrives, both through the same static call that other code uses.
 */
#include "game/analytics/CheckPointManager.h"

#include "engine/core/Time.h"
#include "game/analytics/GAEvents.h"
#include "game/core/GameMessages.h"
#include "game/core/Level.h"
#include "game/core/Msg.h"

namespace heft {

SessionStatic<Ref<CheckPointManager>> CheckPointManager::instance;

void CheckPointManager::SendCheckpoint(std::string_view name) {
    GAEvents::AddDesignEvent({"CP:", Level::LevelNameBuffer(), "-", name});
}

void CheckPointManager::Awake() { instance = this; }

void CheckPointManager::OnDestroy() {
    // Clears the reference only if it is still this object, so a manager destroyed late does not
    // erase its successor.
    if (instance.Get() == this) instance = nullptr;
}

void CheckPointManager::Start() {
    Msg::AddListener<Game_GameStarted>(this, &CheckPointManager::OnGameStarted);
    // One frame later every component of the scene (the level object too) has started.
    Invoke(&CheckPointManager::SendSceneStart, Time::deltaTime());
}

void CheckPointManager::OnGameStarted(Message&) { SendCheckpoint("Game_Start"); }

void CheckPointManager::SendSceneStart() { SendCheckpoint("Scene_Start"); }

}  // namespace heft
