/*
 * Runs the weapon pop-up from opening to closing. Initialize keeps the caller's callbacks, chooses
 * a scenario from the index stored in GamePrefs and gives each slot its price; the slots then come
 * back through the shared instance to one of the OnBuy methods. A free or affordable coin offer
 * goes straight to SelectWeapon, while a video offer waits in selectedScenario until OnDoneAd.
 * Initialize must come before a purchase, as it sets OnSelectedWeapon and the ad callbacks.
 */
#include "game/combat/WeaponSystem_PopUp_View.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/ads/RvVideo.h"
#include "game/analytics/CheckPointManager.h"
#include "game/combat/WeaponSystem_PopUp_Scenario.h"
#include "game/combat/WeaponSystem_PopUp_WeaponUI.h"
#include "game/core/GameMessages.h"
#include "game/core/GamePrefs.h"
#include "game/core/Msg.h"
#include "game/economy/ResourceManager.h"

namespace heft {

SessionStatic<Ref<WeaponSystem_PopUp_View>> WeaponSystem_PopUp_View::instance;

void WeaponSystem_PopUp_View::Reflect(TypeBuilder<WeaponSystem_PopUp_View>& t) {
    t.Base<Behaviour>()
        .Field("Scenarios", &WeaponSystem_PopUp_View::Scenarios)
        .Field("PopUpViews", &WeaponSystem_PopUp_View::PopUpViews)
        .Field("SkipButton", &WeaponSystem_PopUp_View::SkipButton)
        .Field("rvVideo", &WeaponSystem_PopUp_View::rvVideo)
        .Field("ViewObject", &WeaponSystem_PopUp_View::ViewObject)
        .Method("OnSkipButtonPressed", &WeaponSystem_PopUp_View::OnSkipButtonPressed);
}

void WeaponSystem_PopUp_View::Awake() { instance = Ref<WeaponSystem_PopUp_View>(this); }
void WeaponSystem_PopUp_View::OnDestroy() {
    // Clears the shared reference only while it still points here; another view's Awake may have
    // replaced it, and that one must stay reachable.
    if (instance.Get() == this) instance = Ref<WeaponSystem_PopUp_View>();
}

int WeaponSystem_PopUp_View::ScenarioIndex() const { return GamePrefs::GetInt("WeaponSystem_PopUp_ScenarioIndex", 0); }

void WeaponSystem_PopUp_View::SetScenarioIndex(int value) {
    // The upper bound is size(), not the last index: that extra value means every scenario was
    // used. With 3 scenarios the stored values run from 0 to 3, and a step from 3 stays at 3.
    GamePrefs::SetInt("WeaponSystem_PopUp_ScenarioIndex", std::clamp(value, 0, static_cast<int>(Scenarios.size())));
}

const WeaponSystem_PopUp_Scenario* WeaponSystem_PopUp_View::GetScenario() const {
    const int k = std::clamp(ScenarioIndex(), 0, static_cast<int>(Scenarios.size()));
    // Must come before the next test: with no scenarios k is 0 and equals size(), which would lead
    // to the random pick.
    if (Scenarios.empty()) return nullptr;
    if (k == static_cast<int>(Scenarios.size())) {
        // All used: never the first again. With a single scenario there is no other one.
        if (k == 1) return Scenarios[0];
        // Starting at 1 leaves Scenarios[0] out.
        return Scenarios[static_cast<size_t>(Random::Range(1, k))];
    }
    return Scenarios[static_cast<size_t>(k)];
}

void WeaponSystem_PopUp_View::Initialize(Delegate<void(WeaponSystem_Weapon*)> onSelectedWeapon, Action onSkip) {
    Time::SetTimeScale(0.0f);
    OnSelectedWeapon = std::move(onSelectedWeapon);
    OnSkip = std::move(onSkip);
    if (GameObject* v = ViewObject.Get()) v->SetActive(true);
    const WeaponSystem_PopUp_Scenario* s = GetScenario();
    if (GameObject* b = SkipButton.Get()) b->SetActive(s ? s->CanSkip : true);
    if (RvVideo* rv = rvVideo.Get()) {
        // The ad callbacks hold a Ref and check it, so an ad that ends after this view is gone
        // does nothing.
        Ref<WeaponSystem_PopUp_View> self(this);
        rv->Initialize([self] { if (auto* v = self.Get()) v->OnDoneAd(); },
                       [self] { if (auto* v = self.Get()) v->OnSkippedAd(); });
    }
    // Added at the first opening only: a level where the pop-up never opened leaves the index
    // alone, and reopening adds no second handler.
    if (!opened) Msg::AddListener<Game_GameEnded>(this, &WeaponSystem_PopUp_View::OnGameEnded);
    opened = true;
    for (size_t i = 0; i < PopUpViews.size(); ++i) {
        WeaponSystem_PopUp_WeaponUI* slot = PopUpViews[i].Get();
        if (!slot) continue;
        if (!s || i >= s->Scenarios.size()) {
            // A data error: more slots than prices. The slot stays hidden instead of
            // offering nothing.
            Debug::LogError("WeaponSystem_PopUp_View: the scenario has no price for slot " + std::to_string(i));
            slot->gameObject()->SetActive(false);
            continue;
        }
        slot->SetScenario(s->Scenarios[i]);
    }
    CheckPointManager::SendCheckpoint("Weapon_Open");
}

void WeaponSystem_PopUp_View::OnBuyWithCoin(const WeaponSystem_PopUp_Scenario_Price& price) {
    selectedScenario = price;
    ResourceManager* r = ResourceManager::instance.Get();
    // Too few coins: nothing is charged and the pop-up stays open with the game still paused.
    if (!r || !r->HasResource(ResourceType::Coin, CoinPrice)) return;
    r->RemoveResource(ResourceType::Coin, CoinPrice);
    SelectWeapon(price);
}

void WeaponSystem_PopUp_View::OnBuyWithFree(const WeaponSystem_PopUp_Scenario_Price& price) {
    selectedScenario = price;
    SelectWeapon(price);
}

void WeaponSystem_PopUp_View::OnBuyWithRv(const WeaponSystem_PopUp_Scenario_Price& price) {
    selectedScenario = price;
    if (RvVideo* rv = rvVideo.Get()) rv->OnRVButtonClicked();
}

void WeaponSystem_PopUp_View::OnDoneAd() { SelectWeapon(selectedScenario); }

void WeaponSystem_PopUp_View::SelectWeapon(const WeaponSystem_PopUp_Scenario_Price& price) {
    if (OnSelectedWeapon) OnSelectedWeapon(price.weapon);
    SetScenarioIndex(ScenarioIndex() + 1);
    // Tells OnGameEnded that the step was already made: a choice at index 0 stores 1, and the
    // game's end keeps 1. If the player skipped without choosing, the flag is still true and the
    // game's end makes the step.
    canIncreaseScenarioIndex = false;
    Close();
}

void WeaponSystem_PopUp_View::OnSkipButtonPressed() { Close(); }

void WeaponSystem_PopUp_View::Close() {
    CheckPointManager::SendCheckpoint("Weapon_Close");
    if (GameObject* v = ViewObject.Get()) v->SetActive(false);
    Time::SetTimeScale(1.0f);
}

void WeaponSystem_PopUp_View::OnGameEnded(Game_GameEnded&) {
    if (canIncreaseScenarioIndex) SetScenarioIndex(ScenarioIndex() + 1);
}

}  // namespace heft
