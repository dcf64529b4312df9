/*
 * Carries the level from the finish line message to Game_EndGame, with the coin offer in between.
 * Start subscribes to coin additions and to the finish, and the finish schedules ShowOrEnd, which
 * shows the offer or ends the level at once. While activated_ is set, Update drains the bar; the
 * bar running out and a paid video both lead to CloseOffer. The bar, the video and the buttons can
 * report in different orders, so finished_, paid_ and ended_ are set once and not cleared here.
 */
#include "game/economy/Coin_Multiplier_WithTimer.h"

#include <climits>
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/RvVideo.h"
#include "game/analytics/CheckPointManager.h"
#include "game/analytics/PavoRemoteValues.h"
#include "game/core/GameMessages.h"
#include "game/core/Msg.h"
#include "game/economy/ResourceMessages.h"
#include "game/player/PlayerMessages.h"
#include "game/ui/PlusSystem.h"
#include "game/utility/PosFeedbackManager.h"

namespace heft {

SessionStatic<Ref<Coin_Multiplier_WithTimer>> Coin_Multiplier_WithTimer::instance;

void Coin_Multiplier_WithTimer::Reflect(TypeBuilder<Coin_Multiplier_WithTimer>& t) {
    t.Base<Behaviour>()
        .Field("CollectedCoins", &Coin_Multiplier_WithTimer::CollectedCoins)
        .Field("ViewObject", &Coin_Multiplier_WithTimer::ViewObject)
        .Field("fillSlider", &Coin_Multiplier_WithTimer::fillSlider)
        .Field("Speed", &Coin_Multiplier_WithTimer::Speed)
        .Field("MultiplierPanel", &Coin_Multiplier_WithTimer::MultiplierPanel)
        .Field("ContinuePanel", &Coin_Multiplier_WithTimer::ContinuePanel)
        .Field("CoinText", &Coin_Multiplier_WithTimer::CoinText)
        .Field("rvVideo", &Coin_Multiplier_WithTimer::rvVideo)
        .Field("MultiplyByText", &Coin_Multiplier_WithTimer::MultiplyByText)
        .Method("OnContinueButtonPressed", &Coin_Multiplier_WithTimer::OnContinueButtonPressed);
}

bool Coin_Multiplier_WithTimer::OfferEnabled() { return PavoRemoteValues::Get("Coin_Multiplier_WithTimer", true); }
int Coin_Multiplier_WithTimer::Factor() { return PavoRemoteValues::Get("Coin_Multiplier_Value", 2); }

// With 35 coins and factor 3 the offer is 35 x 2 = 70. With 4 coins and factor 2 it is 4, raised
// to 10. A factor of 1 gives 0, which also becomes 10.
int Coin_Multiplier_WithTimer::OfferFor(int collected, int factor) {
    // Wide arithmetic: a large remote factor must not wrap into a negative offer.
    int64_t coins = static_cast<int64_t>(collected) * (static_cast<int64_t>(factor) - 1);
    if (coins < MinimumCoins) coins = MinimumCoins;
    // Must come before the cast: 2,000,000,000 coins at factor 3 make 4,000,000,000, which a
    // 32-bit int cannot hold.
    if (coins > INT_MAX) coins = INT_MAX;
    return static_cast<int>(coins);
}

void Coin_Multiplier_WithTimer::Awake() { instance = this; }

void Coin_Multiplier_WithTimer::OnDestroy() {
    // Another instance may have taken the static over in its own Awake, so only the current holder
    // clears it.
    if (instance.Get() == this) instance = nullptr;
}

void Coin_Multiplier_WithTimer::Start() {
    // The offer's video buttons get their handlers now, not when the offer shows at the finish.
    if (RvVideo* v = rvVideo.Get()) v->ListenToButtons();
    Msg::AddListener<Resource_ResourceAddedMsg>(this, &Coin_Multiplier_WithTimer::OnCoinsAdded);
    Msg::AddListener<Player_Msg_FinishLine>(this, &Coin_Multiplier_WithTimer::OnFinish);
}

void Coin_Multiplier_WithTimer::OnCoinsAdded(Resource_ResourceAddedMsg& m) { CollectedCoins += m.AddAmount; }

void Coin_Multiplier_WithTimer::OnFinish(Player_Msg_FinishLine&) {
    if (finished_) return;  // one offer per level
    finished_ = true;
    Msg::Queue<PosFeedbackManager_DoGeneralFeedBack>();
    Invoke(&Coin_Multiplier_WithTimer::ShowOrEnd, OfferDelay);
}

void Coin_Multiplier_WithTimer::ShowOrEnd() {
    // The switch is read when the delay is over, so both outcomes start the same time after the
    // finish.
    if (OfferEnabled()) ShowOffer();
    else EndLevel();
}

void Coin_Multiplier_WithTimer::ShowOffer() {
    if (GameObject* v = ViewObject.Get()) v->SetActive(true);
    // Read once, so that the label and the amount are based on the same factor.
    const int factor = Factor();
    if (Text* t = MultiplyByText.Get()) t->SetText(std::to_string(factor) + "x");
    // Fixed from here on: coins added later still raise CollectedCoins but change neither the
    // amount shown nor the amount paid.
    finalCoins_ = OfferFor(CollectedCoins, factor);
    if (Text* t = CoinText.Get()) t->SetText(std::to_string(finalCoins_));
    if (Slider* s = fillSlider.Get()) s->SetValue(1.0f);
    activated_ = true;
    // Stays set after the offer closes, unlike activated_, so PayOut can tell a late video from
    // one without an offer.
    shown_ = true;
    if (RvVideo* v = rvVideo.Get()) {
        // The callbacks look the component up through a Ref on each call and do nothing if it
        // yields null, because the video can report long after this method has returned.
        Ref<Coin_Multiplier_WithTimer> self(this);
        v->Initialize([self] { if (auto* c = self.Get()) c->PayOut(); },
                      [self] { if (auto* c = self.Get()) c->EndLevel(); });
    }
    CheckPointManager::SendCheckpoint("Coin_Menu_Start");
}

void Coin_Multiplier_WithTimer::Update() {
    if (!activated_) return;
    Slider* s = fillSlider.Get();
    // Without a slider nothing would time the offer, so it closes on the next update instead of
    // staying open.
    if (!s) {
        CloseOffer();
        return;
    }
    s->SetValue(s->value() - Speed * Time::deltaTime());
    // From a full bar at the default Speed of 0.2, this is reached after (1 - 0.05) / 0.2 = 4.75
    // seconds.
    if (s->value() <= BarEnd) CloseOffer();
}

void Coin_Multiplier_WithTimer::PayOut() {
    // The bar may have run out while the video played: a watched video still pays, once.
    if (paid_ || !shown_) return;
    paid_ = true;
    // The spray starts at the amount text, or at this object if no text is set.
    const Transform* from = CoinText.Get() ? CoinText.Get()->transform() : transform();
    PlusSystem::SprayPlusUI(from->position(), finalCoins_, ResourceType::Coin);
    if (activated_) CloseOffer();
}

void Coin_Multiplier_WithTimer::CloseOffer() {
    // Update and PayOut both come here. The first to arrive clears activated_, so the panels swap
    // and the checkpoint is sent once per offer.
    if (!activated_) return;
    activated_ = false;
    if (GameObject* p = MultiplierPanel.Get()) p->SetActive(false);
    if (GameObject* p = ContinuePanel.Get()) p->SetActive(true);
    CheckPointManager::SendCheckpoint("Coin_Menu_End");
}

void Coin_Multiplier_WithTimer::OnContinueButtonPressed() {
    // Tested before the checkpoint, so a press after the level has ended sends nothing.
    if (ended_) return;
    CheckPointManager::SendCheckpoint("Coin_Menu_Cont");
    EndLevel();
}

void Coin_Multiplier_WithTimer::EndLevel() {
    // The disabled offer, the continue button and the video's second callback all end here; only
    // the first of them queues Game_EndGame.
    if (ended_) return;
    ended_ = true;
    Msg::Queue<Game_EndGame>(true, std::string());
    // The end screen takes over: the offer does not stay up under it.
    if (GameObject* v = ViewObject.Get()) v->SetActive(false);
}

}  // namespace heft
