/*
 * Runs the course of one level by answering messages. Start and end requests are each accepted
 * once and answered with a queued announcement. A restart goes through RestartGame, which may show
 * an interstitial first, and ends in OnRestartGame, which stores the next level after a win and
 * reloads the scene. The flags live in this object, while the level number lives in GamePrefs and
 * so outlasts the reload.
 */
#include "game/core/GameManager.h"

#include "engine/reflect/TypeBuilder.h"

#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/ads/AdsManager.h"
#include "game/ads/Ads_WatchedAd.h"
#include "game/analytics/CheckPointManager.h"
#include "game/core/GameInput.h"
#include "game/core/GamePrefs.h"
#include "game/core/Msg.h"

namespace heft {

SessionStatic<Ref<GameManager>> GameManager::instance;

int GameManager::CurrentLevel() { return GamePrefs::GetInt("CurrentLevel", 1); }
void GameManager::SetCurrentLevel(int level) { GamePrefs::SetInt("CurrentLevel", level); }

void GameManager::Awake() { instance = this; }

void GameManager::OnDestroy() {
    // Leaves the reference alone if another manager has claimed it in the meantime.
    if (instance.Get() == this) instance = nullptr;
}

void GameManager::Start() {
    Msg::AddListener<Game_StartGame>(this, &GameManager::StartGame);
    Msg::AddListener<Game_EndGame>(this, &GameManager::EndGame);
    Msg::AddListener<Game_RestartGame>(this, &GameManager::RestartGame);
    Msg::AddListener<Game_LevelSelected>(this, &GameManager::OnSelectLevel);
    Msg::AddListener<Event_RestartButtonPressed>(this, &GameManager::OnRestartButton);
    Msg::AddListener<Game_SkipGame>(this, &GameManager::OnSkipGame);
}

void GameManager::Update() {
    if (GameInput::GetKey(KeyCode::LeftControl) && GameInput::GetKeyDown(KeyCode::T))
        Msg::Queue<Game_EndGame>(true, "");
}

void GameManager::StartGame(Message&) {
    if (gameStarted) return;
    gameStarted = true;
    Msg::Queue<Game_GameStarted>(CurrentLevel());
}

void GameManager::EndGame(Game_EndGame& message) {
    // The first result stands: a loss queued after a win changes neither the announcement nor the
    // level.
    if (gameEnded) return;
    gameEnded = true;
    auto ended = std::allocate_shared<Game_GameEnded>(MessageAllocator<Game_GameEnded>(), CurrentLevel(), message.success,
                                                       message.deathReason);
    // Hands the request's extra values on to the announcement.
    ended->SetValues(message.GetValues());
    Msg::QueueMsg(ended);
    // The win is only noted here. After winning level 4 the announcement still says 4, and 5 is
    // stored in OnRestartGame; after a loss it stays 4.
    if (message.success) shouldIncreaseLevel = true;
}

void GameManager::OnSkipGame(Message&) { Msg::Queue<Game_EndGame>(true, ""); }

void GameManager::OnSelectLevel(Game_LevelSelected& message) { message.SetLevel(CurrentLevel()); }

void GameManager::OnRestartButton(Message& message) { RestartGame(message); }

void GameManager::RestartGame(Message&) {
    if (restartRequested_ || reloading_) {
        Debug::Log("GameManager: restart already under way, request ignored");
        return;
    }
    AdsManager* ads = AdsManager::instance.Get();
    if (!ads || !ads->InterstitialAdAvailable()) {
        OnRestartGame(false, false);
        return;
    }
    // Set before the ad is shown, so further restart requests are turned away while it is up.
    restartRequested_ = true;
    CheckPointManager::SendCheckpoint("Before_Ads");
    // The callback holds a Ref instead of a bare pointer, because the manager may be destroyed
    // before the ad reports back.
    Ref<GameManager> self(this);
    ads->ShowInterstitialAd([self](bool shown) {
        if (GameManager* gm = self.Get()) gm->OnRestartGame(true, shown);
    });
}

// `attempted`: an interstitial was put up ("Before_Ads" went out), so "After_Ads" closes
// it; only one that was seen counts as watched.
void GameManager::OnRestartGame(bool attempted, bool shown) {
    // Also stops an ad callback that arrives twice, which would move the level from 4 to 5 and
    // then to 6.
    if (reloading_) return;
    reloading_ = true;
    // Time is set through static calls and is not part of the scene, so a changed scale would
    // carry over into the next run.
    Time::SetTimeScale(1.0f);
    Time::SetFixedDeltaTime(0.02f);
    if (shown) Msg::Queue<Ads_WatchedAd>(GameAdType::GameEndedInter);
    if (attempted) CheckPointManager::SendCheckpoint("After_Ads");
    CheckPointManager::SendCheckpoint("Scene_End");
    if (shouldIncreaseLevel) SetCurrentLevel(CurrentLevel() + 1);
    SceneManager::LoadScene(LevelScene);
}

void GameManager::Reflect(TypeBuilder<GameManager>& t) {
    t.Field("LevelScene", &GameManager::LevelScene)
        .Field("gameStarted", &GameManager::gameStarted)
        .Field("gameEnded", &GameManager::gameEnded);
}

}  // namespace heft
