/*
 * Plays a bonus level from the offer through payment or refusal to the enemy counter and the
 * finish, and checks the bus messages each path leaves. MakeLevel builds the scene, the tests call
 * the UI's button handlers or kill the mode's enemies, and the steps in between let queued
 * messages arrive. RunLog keeps the type names in order of arrival, so a missing, repeated or
 * misplaced message breaks the comparison. The fake remote service is installed before a level
 * exists, because the coin offer depends on its value.
 */
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/combat/GameMode_KillAllEnemiesMessages.h"
#include "game/combat/GameMode_KillAllEnemies_Activator.h"
#include "game/combat/GameMode_KillAllEnemies_Enemy.h"
#include "game/combat/GameMode_KillAllEnemies_Manager.h"
#include "game/combat/GameMode_KillAllEnemies_TurnOffIfActivated.h"
#include "game/combat/GameMode_KillAllEnemies_UI.h"
#include "tests/game/combat/CombatFixture.h"
#include "tests/game/core/FakeRemote.h"

namespace heft::test {
namespace {

// Notes the run's messages in order, by name.
class RunLog final : public Behaviour {
public:
    std::vector<std::string> names;
    void Start() override {
        Msg::AddListener<GameMode_KillAllEnemies_Msg_Skipped>(this, &RunLog::On);
        Msg::AddListener<GameMode_KillAllEnemies_Msg_Started>(this, &RunLog::On);
        Msg::AddListener<GameMode_KillAllEnemies_Msg_Completed>(this, &RunLog::On);
        Msg::AddListener<Game_StartGame>(this, &RunLog::On);
        Msg::AddListener<Game_EndGame>(this, &RunLog::On);
        Msg::AddListener<Game_RestartGame>(this, &RunLog::On);
        Msg::AddListener<Player_Msg_FinishLine>(this, &RunLog::On);
    }
    // Takes the base Message, so one handler serves all the subscribed types and the name alone
    // tells them apart.
    void On(Message& m) { names.emplace_back(m.type); }
};

// A bonus level: manager, activator, the offer UI (coin offer switched on remotely) and
// `n` mode enemies.
class BonusModeTest : public CombatWorld {
protected:
    void SetUp() override {
        CombatWorld::SetUp();
        remote.values["GameMode_CoinsFirstTime"] = "true";
        // The fake is filled and installed before the component is made, so the component does not
        // run without a service.
        PavoRemoteValues::SetService(&remote);
        Make("Remote")->AddComponent<PavoRemoteValues>();
        log = Make("Log")->AddComponent<RunLog>();
    }
    void TearDown() override {
        // The service is static but points at a member of this fixture, so it has to be cleared
        // before the fixture goes away.
        PavoRemoteValues::SetService(nullptr);
        CombatWorld::TearDown();
    }
    void MakeLevel(int enemies) {
        manager = Make("Mode")->AddComponent<GameMode_KillAllEnemies_Manager>();
        GameObject* ui = Make("ModeUI");
        this->ui = ui->AddComponent<GameMode_KillAllEnemies_UI>();
        offer = Make("Offer", ui->transform());
        counter = Make("Counter", ui->transform());
        // Hidden at first, so a test that later finds it active knows that the UI switched it on.
        counter->SetActive(false);
        payRv = Make("PayRv", offer->transform());
        payCoins = Make("PayCoins", offer->transform());
        this->ui->RvView = offer;
        this->ui->ViewObject = counter;
        this->ui->PayWithRV = payRv;
        this->ui->PayWithCoin = payCoins;
        countText = Make("Count", counter->transform())->AddComponent<Text>();
        this->ui->CountText = countText;
        furniture = Make("Furniture");
        furniture->AddComponent<GameMode_KillAllEnemies_TurnOffIfActivated>();
        for (int i = 0; i < enemies; ++i) {
            // Two metres apart with boxes 0.6 wide, so neighbours do not touch; y = 0.6 is half
            // the box height and puts their feet at zero.
            Enemy* e = MakeEnemy("E" + std::to_string(i), {2.0f * i, 0.6f, 4});
            e->gameObject()->AddComponent<GameMode_KillAllEnemies_Enemy>()->enemy = e;
            mode.push_back(e);
        }
        Steps(1);  // everyone registered before the activator runs
        Make("Activator")->AddComponent<GameMode_KillAllEnemies_Activator>();
        Steps(2);
    }

    FakeRemote remote;
    RunLog* log = nullptr;
    GameMode_KillAllEnemies_Manager* manager = nullptr;
    GameMode_KillAllEnemies_UI* ui = nullptr;
    GameObject *offer = nullptr, *counter = nullptr, *payRv = nullptr, *payCoins = nullptr, *furniture = nullptr;
    Text* countText = nullptr;
    std::vector<Enemy*> mode;
};

TEST_F(BonusModeTest, CoinPriceIsSixtyPercentRoundedDownToTens) {
    struct Case {
        int balance, price;
    };
    // 60% of 1234 is 740.4, which is cut to 740. 60% of 15 is 9, less than one full ten, so the
    // price is 0.
    for (const Case c : {Case{1234, 740}, Case{15, 0}, Case{100, 60}, Case{0, 0}})
        EXPECT_EQ(GameMode_KillAllEnemies_UI::CoinPrice(c.balance), c.price) << c.balance;
}

TEST_F(BonusModeTest, FirstOfferTakesCoinsOnceThenOnlyTheVideo) {
    // The balance is set before the level is built, because the offer's price is worked out from
    // it: 740 of 1234, which leaves 494 after the purchase.
    ResourceManager::Add(ResourceType::Coin, 1234);
    MakeLevel(1);
    EXPECT_FALSE(furniture->activeSelf());
    EXPECT_TRUE(offer->activeSelf());
    EXPECT_TRUE(payCoins->activeSelf());
    EXPECT_FALSE(payRv->activeSelf());
    EXPECT_EQ(ui->Coins(), 740);
    ui->CoinButtonPressed();
    Steps(2);
    EXPECT_EQ(Coins(), 494);
    EXPECT_FALSE(GameMode_KillAllEnemies_UI::IsFirstTime());
    EXPECT_FALSE(offer->activeSelf());
    EXPECT_TRUE(counter->activeSelf());
    EXPECT_EQ(log->names, (std::vector<std::string>{"GameMode_KillAllEnemies_Msg_Started", "Game_StartGame"}));

    // The next bonus level.
    TearDown();
    // Rebuilds the world inside one test. Pointers from the first level are stale from here until
    // MakeLevel assigns them again.
    SetUp();
    // Set by hand, so this half does not rely on the flag surviving the rebuild.
    GameMode_KillAllEnemies_UI::SetFirstTime(false);
    MakeLevel(1);
    EXPECT_TRUE(payRv->activeSelf());
    EXPECT_FALSE(payCoins->activeSelf());
}

TEST_F(BonusModeTest, CounterShowsDeadOverTotalAndTheLevelFinishesHalfASecondAfterTheLast) {
    MakeLevel(3);
    // Opens the counter directly, without going through either way of paying.
    ui->ShowInGameUI();
    Steps(1);
    EXPECT_EQ(countText->text(), "0/3");
    // One enemy is kicked and one simply dies; both have to count.
    mode[0]->GetKicked({0, 0, 1});
    mode[1]->Die();
    Steps(1);
    EXPECT_EQ(countText->text(), "2/3");
    // Drops what was logged so far, so the checks below see only what follows the last death.
    log->names.clear();
    mode[2]->Die();
    // 0.45 s stays short of the half second, and the further 0.1 s below crosses it at 0.55 s.
    StepSeconds(0.45f, 0.02f);
    EXPECT_TRUE(log->names.empty()) << "not before half a second";
    StepSeconds(0.1f, 0.02f);
    EXPECT_EQ(countText->text(), "3/3");
    // The manager's completion and finish line, then the counter's own finish line.
    EXPECT_EQ(log->names, (std::vector<std::string>{"GameMode_KillAllEnemies_Msg_Completed", "Player_Msg_FinishLine",
                                                    "Player_Msg_FinishLine"}));
    EXPECT_FALSE(counter->activeSelf());
}

TEST_F(BonusModeTest, DeclinedOnceSkipsAsAWonLevelInOrder) {
    MakeLevel(1);
    ui->SkipLevel();
    // The second call must add nothing: the expected list holds each message once.
    ui->SkipLevel();
    Steps(6);
    EXPECT_EQ(log->names, (std::vector<std::string>{"GameMode_KillAllEnemies_Msg_Skipped", "Game_StartGame",
                                                    "Game_EndGame", "Game_RestartGame"}));
}

TEST_F(BonusModeTest, DeathsOutsideABonusLevelAreNotCounted) {
    // There is no activator here, so the mode is never switched on. The enemy still registers,
    // which gives a total of 1, but its death leaves the dead count at 0.
    manager = Make("Mode")->AddComponent<GameMode_KillAllEnemies_Manager>();
    Enemy* e = MakeEnemy("E", {0, 0.6f, 4});
    e->gameObject()->AddComponent<GameMode_KillAllEnemies_Enemy>()->enemy = e;
    Steps(1);
    e->Die();
    Steps(1);
    EXPECT_EQ(manager->DeadEnemiesCount(), 0);
    EXPECT_EQ(manager->enemiesCount, 1);
}

}  // namespace
}  // namespace heft::test
