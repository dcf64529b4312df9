/*
 * Turns taps, keys and button presses into messages for the run. These components change no game
 * state themselves: GameManager listens for the start, end, restart and skip requests and decides
 * whether they count. Most requests are queued, while the tap to start is fired at once.
 */
#include "game/core/GameButtons.h"

#include "engine/reflect/TypeBuilder.h"

#include "engine/core/GameObject.h"
#include "game/ads/AdsManager.h"
#include "game/core/GameMessages.h"
#include "game/core/GamePrefs.h"
#include "game/core/Msg.h"

namespace heft {

void Game_TapStartGameButton::Start() {
    // Subscribes by name rather than by message type, so the handler receives a plain Message.
    Msg::AddListener("GameMode_KillAllEnemies_Msg_Activated",
                     Msg::MessageHandleDelegate(this, &Game_TapStartGameButton::OnKillAllEnemiesActivated));
}

void Game_TapStartGameButton::OnKillAllEnemiesActivated(Message&) {
    // Also stops Update from sending a second start request later.
    activated = true;  // that mode starts the run itself
    if (GameObject* p = Panel.Get()) p->SetActive(false);
}

void Game_TapStartGameButton::Update() {
    if (activated) return;
    if (!GameInput::PointerDown() || GameInput::UISelected()) return;
    activated = true;
    // The flag is already set here, because Fire runs the listeners before it returns.
    Msg::Fire<Game_StartGame>();
    gameObject()->SetActive(false);
}

// Pressing twice queues two requests; GameManager::StartGame drops the second through its
// gameStarted flag.
void Game_GameStarterButton::OnButtonDown() { Msg::Queue<Game_StartGame>(); }

void Game_GameEnderButton::Update() {
    if (gameEnded) return;
    if (GameInput::GetKeyDown(WinKeyCode)) {
        Msg::Queue<Game_EndGame>(true, "");
        // This flag belongs to the component alone. A run ended by other means leaves it false,
        // and GameManager::EndGame then ignores the extra request.
        gameEnded = true;
    }
    if (GameInput::GetKeyDown(LoseKeyCode)) {
        Msg::Queue<Game_EndGame>(false, "");
        gameEnded = true;
    }
}

void Game_RestartGameButton::OnButtonDown() { Msg::Queue<Event_RestartButtonPressed>(); }

void Game_GameResetButton::OnButtonDown() {
    // Comes before the restart request, so that CurrentLevel finds no stored number and falls back
    // to 1.
    GamePrefs::DeleteAll();
    Msg::Queue<Game_RestartGame>();
}

void Game_SkipGameButton::Update() {
    GameObject* img = image.Get();
    if (!img) return;
    AdsManager* ads = AdsManager::instance.Get();
    const bool available = ads && ads->RewardedAdAvailable();
    // Checked each frame, but SetActive is called only on a change. With no ads manager the image
    // is hidden.
    if (img->activeSelf() != available) img->SetActive(available);
}

void Game_SkipGameButton::OnButtonPressed() { Msg::Queue<Game_SkipGame>(); }

void Game_TapStartGameButton::Reflect(TypeBuilder<Game_TapStartGameButton>& t) { t.Field("Panel", &Game_TapStartGameButton::Panel); }
void Game_GameStarterButton::Reflect(TypeBuilder<Game_GameStarterButton>& t) {
    t.Method("OnButtonDown", &Game_GameStarterButton::OnButtonDown);
}
void Game_GameEnderButton::Reflect(TypeBuilder<Game_GameEnderButton>& t) {
    t.Field("WinKeyCode", &Game_GameEnderButton::WinKeyCode).Field("LoseKeyCode", &Game_GameEnderButton::LoseKeyCode);
}
void Game_RestartGameButton::Reflect(TypeBuilder<Game_RestartGameButton>& t) {
    t.Method("OnButtonDown", &Game_RestartGameButton::OnButtonDown);
}
void Game_GameResetButton::Reflect(TypeBuilder<Game_GameResetButton>& t) {
    t.Method("OnButtonDown", &Game_GameResetButton::OnButtonDown);
}
void Game_SkipGameButton::Reflect(TypeBuilder<Game_SkipGameButton>& t) {
    t.Field("image", &Game_SkipGameButton::image).Method("OnButtonPressed", &Game_SkipGameButton::OnButtonPressed);
}

}  // namespace heft
