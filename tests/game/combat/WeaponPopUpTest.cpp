/*
 * Tests the weapon pop-up: paying in a slot, the index that picks the scenario from level to
 * level, and the view an offer shows. The fixture owns the weapons and scenarios, and the pop-up
 * only points at them, so they outlive each view that OpenLevel builds. Open starts an offer and
 * stores the name of the weapon handed back in chosen. EndLevel reports the end of the game,
 * destroys the view and builds a new one, so an index that carries over cannot live in the view
 * object alone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Time.h"
#include "game/combat/WeaponSystem_CoinOrRv.h"
#include "game/combat/WeaponSystem_PopUp_Scenario.h"
#include "game/combat/WeaponSystem_PopUp_View.h"
#include "game/combat/WeaponSystem_PopUp_WeaponUI.h"
#include "game/combat/WeaponSystem_Weapon_Punch.h"
#include "game/core/GameMessages.h"
#include "tests/game/combat/CombatFixture.h"

namespace heft::test {
namespace {

// A pop-up with two slots and three scenarios; each scenario's first slot offers the
// weapon named after the scenario.
class WeaponPopUpTest : public CombatWorld {
protected:
    void SetUp() override {
        CombatWorld::SetUp();
        for (int i = 0; i < 3; ++i) {
            auto w = std::make_unique<WeaponSystem_Weapon_Punch>();
            w->WeaponName = "S" + std::to_string(i);
            auto s = std::make_unique<WeaponSystem_PopUp_Scenario>();
            // The first flag decides how a slot is paid: false shows the price in slot 0, true
            // shows the video in slot 1.
            s->Scenarios = {{w.get(), false, false}, {w.get(), true, false}};
            // Moving the unique_ptr does not move the weapon, so the raw pointers just stored in
            // the scenario stay valid.
            weapons.push_back(std::move(w));
            scenarios.push_back(std::move(s));
        }
        OpenLevel();
    }
    void OpenLevel() {
        GameObject* g = Make("PopUp");
        view = g->AddComponent<WeaponSystem_PopUp_View>();
        for (auto& s : scenarios) view->Scenarios.push_back(s.get());
        view->ViewObject = Make("Panel", g->transform());
        for (int i = 0; i < 2; ++i) {
            GameObject* slot = Make("Slot" + std::to_string(i), g->transform());
            auto* ui = slot->AddComponent<WeaponSystem_PopUp_WeaponUI>();
            ui->PriceView = Make("Price", slot->transform());
            ui->RvView = Make("Rv", slot->transform());
            ui->FreeView = Make("Free", slot->transform());
            view->PopUpViews.emplace_back(ui);
        }
        Steps(1);
    }
    void Open() {
        chosen.clear();
        // A null weapon is recorded as "?", which keeps it apart from the empty string that means
        // the callback has not run.
        view->Initialize([this](WeaponSystem_Weapon* w) { chosen = w ? w->WeaponName : "?"; }, [] {});
    }
    void EndLevel() {
        Msg::Queue<Game_GameEnded>(5, true, "");
        // The end message has to reach the old view before it is destroyed, or the index could not
        // move on.
        Steps(2);
        Object::Destroy(view->gameObject());
        Steps(1);
        OpenLevel();
    }
    WeaponSystem_PopUp_WeaponUI* Slot(int i) { return view->PopUpViews[static_cast<size_t>(i)].Get(); }

    std::vector<std::unique_ptr<WeaponSystem_Weapon_Punch>> weapons;
    std::vector<std::unique_ptr<WeaponSystem_PopUp_Scenario>> scenarios;
    WeaponSystem_PopUp_View* view = nullptr;
    std::string chosen;
};

TEST_F(WeaponPopUpTest, CoinSlotNeedsAHundredCoinsAndPausesUntilBought) {
    // One coin short: the purchase must leave the balance, the callback and the open panel
    // untouched. The coin added later makes exactly 100, which is enough.
    ResourceManager::Add(ResourceType::Coin, 99);
    Open();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(Slot(0)->PriceView.Get()->activeSelf());
    EXPECT_TRUE(Slot(1)->RvView.Get()->activeSelf());
    EXPECT_FALSE(Slot(1)->PriceView.Get()->activeSelf());
    Slot(0)->BuyWithCoins();
    EXPECT_EQ(chosen, "");
    EXPECT_EQ(Coins(), 99);
    EXPECT_TRUE(view->ViewObject.Get()->activeSelf()) << "stays open";
    ResourceManager::Add(ResourceType::Coin, 1);
    Slot(0)->BuyWithCoins();
    EXPECT_EQ(chosen, "S0");
    EXPECT_EQ(Coins(), 0);
    EXPECT_FALSE(view->ViewObject.Get()->activeSelf());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(WeaponPopUpTest, IndexMovesOnOncePerOpenedLevelAndNeverBackToTheFirst) {
    Open();
    Slot(0)->FreeGet();  // bought: the level end does not move it again
    EXPECT_EQ(view->ScenarioIndex(), 1);
    EndLevel();
    EXPECT_EQ(view->ScenarioIndex(), 1);
    Open();
    EXPECT_EQ(view->GetScenario(), scenarios[1].get());
    view->OnSkipButtonPressed();  // skipped: the level end moves it
    EndLevel();
    EXPECT_EQ(view->ScenarioIndex(), 2);
    EndLevel();  // not opened in that level
    EXPECT_EQ(view->ScenarioIndex(), 2);
    Open();
    view->OnSkipButtonPressed();
    EndLevel();
    EXPECT_EQ(view->ScenarioIndex(), 3);
    // Index 3 lies past the last scenario, 2, so there is no entry of its own to return. It is
    // asked twenty times because the answer may differ from call to call.
    for (int i = 0; i < 20; ++i) EXPECT_NE(view->GetScenario(), scenarios[0].get());
    view->SetScenarioIndex(9);
    // The upper limit is the count, 3, and not the last index, 2, since 3 stands for having gone
    // through them all.
    EXPECT_EQ(view->ScenarioIndex(), 3) << "clamped to the number of scenarios";
}

TEST_F(WeaponPopUpTest, OfferViewFollowsTheSwitches) {
    struct Case {
        bool popUp, coins;
        const char* shown;
    };
    // The pop-up switch wins even when coins are on as well; coins count only without it, and the
    // video is what remains when both are off.
    for (const Case c : {Case{true, true, "PopUp"}, Case{false, true, "Coins"}, Case{false, false, "Rv"}}) {
        GameObject* g = Make("Offer");
        auto* o = g->AddComponent<WeaponSystem_CoinOrRv>();
        o->PopUpView = Make("PopUp", g->transform());
        o->CoinsView = Make("Coins", g->transform());
        o->RvView = Make("Rv", g->transform());
        o->TurnOn(c.popUp, c.coins);
        // The view names double as the expected values, so the loop checks that one view is on and
        // the other two are off.
        for (GameObject* v : {o->PopUpView.Get(), o->CoinsView.Get(), o->RvView.Get()})
            EXPECT_EQ(v->activeSelf(), v->name() == c.shown) << c.shown << " " << v->name();
    }
}

}  // namespace
}  // namespace heft::test
