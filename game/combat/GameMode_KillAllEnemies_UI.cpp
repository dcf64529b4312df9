/*
 * Leads the player from the bonus offer into the run or past it. The activation message opens the
 * offer with either the coin or the video button. Both ways of paying end in ShowInGameUI, which
 * starts the game and hooks the counter to the manager's callback list, while SkipLevel starts,
 * ends and restarts the game through delayed calls.
 */
#include "game/combat/GameMode_KillAllEnemies_UI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "game/ads/RvVideo.h"
#include "game/analytics/PavoRemoteValues.h"
#include "game/combat/GameMode_KillAllEnemiesMessages.h"
#include "game/combat/GameMode_KillAllEnemies_Manager.h"
#include "game/core/GameMessages.h"
#include "game/core/GamePrefs.h"
#include "game/core/Msg.h"
#include "game/economy/ResourceManager.h"
#include "game/player/PlayerMessages.h"

namespace heft {

void GameMode_KillAllEnemies_UI::Reflect(TypeBuilder<GameMode_KillAllEnemies_UI>& t) {
    t.Base<Behaviour>()
        .Field("RvView", &GameMode_KillAllEnemies_UI::RvView)
        .Field("ViewObject", &GameMode_KillAllEnemies_UI::ViewObject)
        .Field("rvVideo", &GameMode_KillAllEnemies_UI::rvVideo)
        .Field("CountText", &GameMode_KillAllEnemies_UI::CountText)
        .Field("CoinText", &GameMode_KillAllEnemies_UI::CoinText)
        .Field("PayWithRV", &GameMode_KillAllEnemies_UI::PayWithRV)
        .Field("PayWithCoin", &GameMode_KillAllEnemies_UI::PayWithCoin)
        .Method("CoinButtonPressed", &GameMode_KillAllEnemies_UI::CoinButtonPressed)
        .Method("SkipLevel", &GameMode_KillAllEnemies_UI::SkipLevel)
        .Method("ContinueButtonPressed", &GameMode_KillAllEnemies_UI::ContinueButtonPressed);
}

// The key must match the one in SetFirstTime letter for letter: under another spelling the stored
// flag isn't found, and the default true brings the first-time offer back.
bool GameMode_KillAllEnemies_UI::IsFirstTime() { return GamePrefs::GetBool("GameMode_KillAlllEnemeis_FirstTime", true); }
void GameMode_KillAllEnemies_UI::SetFirstTime(bool value) { GamePrefs::SetBool("GameMode_KillAlllEnemeis_FirstTime", value); }
bool GameMode_KillAllEnemies_UI::UseCoinsFirstTime() { return PavoRemoteValues::Get("GameMode_CoinsFirstTime", false); }

// The division by 100 drops the remainder before the multiplication, which leaves whole tens: 1234
// coins give 7404 / 100 = 74, so a price of 740. Below 17 coins the price is 0, and a negative
// balance counts as 0.
int GameMode_KillAllEnemies_UI::CoinPrice(int balance) {
    // In integers, so that no float rounding moves the price down by ten.
    return std::max(0, balance) * 6 / 100 * 10;
}

void GameMode_KillAllEnemies_UI::Start() {
    Msg::AddListener<GameMode_KillAllEnemies_Msg_Activated>(this, &GameMode_KillAllEnemies_UI::OnGameModeActivated);
}

void GameMode_KillAllEnemies_UI::OnGameModeActivated(GameMode_KillAllEnemies_Msg_Activated&) {
    if (GameObject* v = RvView.Get()) v->SetActive(true);
    // Needs both the remote switch and the stored flag. The coin button clears the flag and a skip
    // doesn't, so a skipped coin offer can come back.
    const bool coinOffer = UseCoinsFirstTime() && IsFirstTime();
    if (coinOffer) {
        // The price is fixed here and charged later from the same field, so the button takes the
        // amount shown even if the balance has changed since.
        coins = CoinPrice(ResourceManager::Get(ResourceType::Coin));
        if (Text* t = CoinText.Get()) t->SetText(std::to_string(coins));
    }
    if (GameObject* b = PayWithCoin.Get()) b->SetActive(coinOffer);
    if (GameObject* b = PayWithRV.Get()) b->SetActive(!coinOffer);
    if (RvVideo* rv = rvVideo.Get()) {
        // The callbacks hold a reference they check when called, not a bare this pointer, so they
        // do nothing if this object is gone by then.
        Ref<GameMode_KillAllEnemies_UI> self(this);
        rv->Initialize([self] { if (auto* u = self.Get()) u->ShowInGameUI(); },
                       [self] { if (auto* u = self.Get()) u->SkipLevel(); });
    }
}

void GameMode_KillAllEnemies_UI::CoinButtonPressed() {
    if (ResourceManager* r = ResourceManager::instance.Get()) r->RemoveResource(ResourceType::Coin, coins);
    SetFirstTime(false);
    ShowInGameUI();
}

void GameMode_KillAllEnemies_UI::ShowInGameUI() {
    Msg::Queue<GameMode_KillAllEnemies_Msg_Started>();
    Msg::AddListener<GameMode_KillAllEnemies_Msg_Completed>(this, &GameMode_KillAllEnemies_UI::OnGameModeCompleted);
    Msg::Queue<Game_StartGame>();
    if (GameObject* v = RvView.Get()) v->SetActive(false);
    if (GameObject* v = ViewObject.Get()) v->SetActive(true);
    if (GameMode_KillAllEnemies_Manager* m = GameMode_KillAllEnemies_Manager::instance.Get())
        m->OnDeadEnemiesCountChanged.Add(this, &GameMode_KillAllEnemies_UI::OnCountChanged);
    // Draws the opening count, such as 0/5, since the callback comes only with a death.
    UpdateUI();
}

void GameMode_KillAllEnemies_UI::OnCountChanged(int) { UpdateUI(); }

void GameMode_KillAllEnemies_UI::UpdateUI() {
    if (Text* t = CountText.Get()) t->SetText(GameMode_KillAllEnemies_Manager::GetText());
}

void GameMode_KillAllEnemies_UI::SkipLevel() {
    // One skip for each instance: a second call would queue the messages and the whole end
    // sequence again.
    if (alreadySkipped) return;
    alreadySkipped = true;
    Msg::Queue<GameMode_KillAllEnemies_Msg_Skipped>();
    Msg::Queue<Game_StartGame>();
    // The end waits for about one frame's time, and the restart for another after it, so start,
    // end and restart are queued in separate steps.
    Invoke(&GameMode_KillAllEnemies_UI::EndGame, Time::deltaTime());
}

void GameMode_KillAllEnemies_UI::EndGame() {
    Msg::Queue<Game_EndGame>(true, "");
    Invoke(&GameMode_KillAllEnemies_UI::RestartGame, Time::deltaTime());
}

void GameMode_KillAllEnemies_UI::RestartGame() { Msg::Queue<Game_RestartGame>(); }

void GameMode_KillAllEnemies_UI::ContinueButtonPressed() { Msg::Queue<Game_RestartGame>(); }

void GameMode_KillAllEnemies_UI::OnGameModeCompleted(GameMode_KillAllEnemies_Msg_Completed&) {
    if (GameObject* v = ViewObject.Get()) v->SetActive(false);
    Msg::Queue<Player_Msg_FinishLine>();
}

}  // namespace heft
