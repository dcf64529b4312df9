/*
 * Tests the panel that sells running speed for coins or for a watched video: what it shows,
 * charges, stores and reports. A press or a finished video raises level, price and speed in one
 * go, and the tests read these from the texts, the panel's getters, the preferences and the
 * message on the bus. Stored values outlive a panel, so a later one carries on from them. Coins
 * and remote values are set before MakePanel, whose Step lets the panel start and draw itself from
 * them.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ads/RvVideo.h"
#include "game/analytics/Upgrades_Events.h"
#include "game/core/GameManager.h"
#include "game/economy/SpeedUpgrade.h"
#include "game/economy/Upgrades_Speed_Msg.h"
#include "tests/game/economy/RunOffersFixture.h"

namespace heft::test {
namespace {

// Notes each upgrade as its number and how it was paid for, such as "1:coins" or "1:rv". It
// listens from Start on, so a frame has to pass before the first press; the Step in MakePanel sees
// to that.
class UpgradeEars final : public Behaviour {
public:
    std::vector<std::string> got;
    void Start() override { Msg::AddListener<Upgrades_Speed_Msg>(this, &UpgradeEars::On); }
    void On(Upgrades_Speed_Msg& m) { got.push_back(std::to_string(m.Upgrade) + (m.Rv ? ":rv" : ":coins")); }
};

// The start screen's panel at level 3 (the panel hides in 1 and 2), with its texts, video
// badge and background.
class SpeedUpgradeTest : public RunOffersWorld {
protected:
    void SetUp() override {
        RunOffersWorld::SetUp();
        GameManager::SetCurrentLevel(3);
        Make("Relays")->AddComponent<Upgrades_Events>();
        ears = Make("Ears")->AddComponent<UpgradeEars>();
    }
    // The default limit lies far above what a few upgrades reach, so it matters only to the test
    // that passes its own. A second call points `panel`, and with it the helpers below, at the new
    // panel.
    SpeedUpgrade* MakePanel(float limit = 10.0f) {
        GameObject* g = Make("Panel");
        panel = g->AddComponent<SpeedUpgrade>();
        panel->speedLimit = limit;
        panel->speedlevelText = Make("Speed", g->transform())->AddComponent<Text>();
        panel->costText = Make("Cost", g->transform())->AddComponent<Text>();
        panel->rv = Make("RvBadge", g->transform());
        panel->background = Make("Bg", g->transform())->AddComponent<Image>();
        panel->rvVideo = Make("Offer", g->transform())->AddComponent<RvVideo>();
        panel->NoCoinBackground = &noCoin;
        panel->NormalBackground = &normal;
        Step();
        return panel;
    }
    std::string SpeedShown() const { return panel->speedlevelText->text(); }
    std::string CostShown() const { return panel->costText->text(); }
    bool CostRed() const { return panel->costText->color() == Color{1, 0, 0, 1}; }

    SpeedUpgrade* panel = nullptr;
    UpgradeEars* ears = nullptr;
    Sprite noCoin, normal;
};

TEST_F(SpeedUpgradeTest, FirstUpgradeWithTwentyCoinsChargesThemAndRaisesSpeedAndPrice) {
    SetCoins(20);
    MakePanel();
    EXPECT_EQ(SpeedShown(), "5MPH");
    EXPECT_EQ(CostShown(), "20");
    EXPECT_FALSE(panel->rv->activeSelf());
    panel->OnUpgradePressed();
    Step(2);
    EXPECT_EQ(Coins(), 0);
    // The message carries the number of the upgrade just bought, 1, while the stored level has
    // already moved on to 2.
    EXPECT_EQ(ears->got, std::vector<std::string>{"1:coins"});
    EXPECT_EQ(SpeedShown(), "6MPH");
    EXPECT_EQ(CostShown(), "40");
    EXPECT_EQ(GamePrefs::GetInt("SpeedLvl"), 2);
    EXPECT_EQ(GamePrefs::GetInt("SpeedCost"), 40);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Player_PrevExtraSpeed"), 0.1f);
    // The player's running reads the upgrade's extra speed through the one hook.
    EXPECT_FLOAT_EQ(ISpeedUpgrade::CurrentExtraSpeed(), 0.6f);
    EXPECT_TRUE(Sent("Upgrades:Speed:Upgrade:1_Coins"));
    EXPECT_TRUE(Sent("Upgrades:Speed:UpgradeCount:1"));
    // Stored as the number of the next upgrade: the event above went out with 1.
    EXPECT_EQ(GamePrefs::GetInt("Upgrades_Speed_UpgradeCount"), 2);
}

TEST_F(SpeedUpgradeTest, NineteenCoinsShowTheVideoAndWatchingItUpgradesForFree) {
    // One coin short of the first price, 20.
    SetCoins(19);
    MakePanel();
    EXPECT_TRUE(CostRed());
    EXPECT_TRUE(panel->rv->activeSelf());
    panel->OnUpgradePressed();  // not enough coins: nothing
    Step();
    EXPECT_TRUE(ears->got.empty());
    EXPECT_EQ(GamePrefs::GetInt("SpeedLvl", 1), 1);
    panel->rvVideo->OnRVButtonClicked();
    Step(2);
    EXPECT_EQ(ads->rvShows, 1);
    // The video pays in full: the coins stay, while level and price rise as they do after a paid
    // upgrade.
    EXPECT_EQ(Coins(), 19);
    EXPECT_EQ(ears->got, std::vector<std::string>{"1:rv"});
    EXPECT_EQ(SpeedShown(), "6MPH");
    EXPECT_EQ(CostShown(), "40");
    EXPECT_TRUE(Sent("Upgrades:Speed:Upgrade:1_RV"));
}

TEST_F(SpeedUpgradeTest, WithoutVideosTooFewCoinsShowTheNoCoinBackgroundOnly) {
    remote.values["Upgrade_Speed_CanUseRv"] = "false";
    SetCoins(5);
    MakePanel();
    EXPECT_EQ(panel->background->sprite(), &noCoin);
    EXPECT_TRUE(panel->rv->activeSelf());  // left as the designer placed it
    panel->OnUpgradePressed();
    Step();
    EXPECT_TRUE(ears->got.empty());
    EXPECT_EQ(Coins(), 5);
    SetCoins(20);
    // Redraws the panel from the new balance, which must also undo the red price and the no-coin
    // background.
    panel->Refresh();
    EXPECT_EQ(panel->background->sprite(), &normal);
    EXPECT_FALSE(CostRed());  // the price is no longer red once the coins are there
}

TEST_F(SpeedUpgradeTest, TheNextExtraSpeedStopsAtTheLimitWhilePriceAndLevelGoOn) {
    SetCoins(1000);
    MakePanel(0.25f);
    struct Step_ {
        float next;  // speed the following upgrade grants
        int cost, lvl;
    };
    // The first press buys 0.1 and sets 0.2 as the next speed. The second buys 0.2, and the next
    // would be 0.3 but is held at the limit of 0.25. From then on each press buys 0.25 again,
    // while the price still rises by 20 and the level by 1.
    const std::vector<Step_> after = {{0.2f, 40, 2}, {0.25f, 60, 3}, {0.25f, 80, 4}, {0.25f, 100, 5}};
    for (const Step_& s : after) {
        panel->OnUpgradePressed();
        EXPECT_FLOAT_EQ(panel->NextSpeed(), s.next);
        EXPECT_EQ(panel->Cost(), s.cost);
        EXPECT_EQ(panel->Lvl(), s.lvl);
    }
    EXPECT_EQ(Coins(), 1000 - 20 - 40 - 60 - 80);
    EXPECT_FLOAT_EQ(panel->CurrentExtraSpeed(), 0.5f + 0.25f);
}

TEST_F(SpeedUpgradeTest, TheSpeedShownFollowsEachUpgrade) {
    SetCoins(10000);
    MakePanel();
    std::vector<std::string> shown{SpeedShown()};
    for (int i = 0; i < 4; ++i) {
        panel->OnUpgradePressed();
        shown.push_back(SpeedShown());
    }
    // The figure is the level plus 4: level 1 shows 5MPH, level 5 shows 9MPH. The four presses
    // cost 200 coins together, so none fails for lack of money.
    EXPECT_EQ(shown, (std::vector<std::string>{"5MPH", "6MPH", "7MPH", "8MPH", "9MPH"}));
}

TEST_F(SpeedUpgradeTest, ThePanelIsHiddenInTheFirstTwoLevelsAndStoredValuesCarryOver) {
    for (int level : {1, 2, 3}) {
        SCOPED_TRACE(level);
        GameManager::SetCurrentLevel(level);
        MakePanel();
        EXPECT_EQ(panel->gameObject()->activeSelf(), level > 2);
        Object::Destroy(panel->gameObject());
        Step();
    }
    // A panel of a later scene reads what the last one stored; a damaged float is replaced.
    GamePrefs::SetInt("SpeedLvl", 4);
    PlayerPrefs::SetFloat("Player_PrevExtraSpeed", 0.3f);
    // NaN compares false with any number, so a plain check against the limit would let it through.
    PlayerPrefs::SetFloat("Player_ExtraSpeed", std::numeric_limits<float>::quiet_NaN());
    MakePanel();
    EXPECT_EQ(panel->Lvl(), 4);
    EXPECT_EQ(SpeedShown(), "8MPH");
    // Back to the first step of 0.1, while the level and the speed shown, 4 + 4 = 8, are kept.
    EXPECT_FLOAT_EQ(panel->NextSpeed(), 0.1f);
}

}  // namespace
}  // namespace heft::test
