/*
 * Checks the components that turn game messages from the bus into analytics events. A test queues
 * messages, steps frames so they are delivered and the event queue is sent, and compares the texts
 * that reach the fake SDK. Nothing queued leaves before the ad SDK's initialized callback has
 * opened the gate, so most tests begin with OpenGate(). Counters live partly in preferences, which
 * are wiped around each test so that numbering starts afresh.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/platform/MainThreadDispatcher.h"
#include "game/ads/AdsMessages.h"
#include "game/analytics/AdsEvents.h"
#include "game/analytics/CoinEvents.h"
#include "game/analytics/EnemyEvents.h"
#include "game/analytics/WeaponSystem_Events.h"
#include "game/analytics/GameMode_KillAllEnemies_Events.h"
#include "game/combat/GameMode_KillAllEnemiesMessages.h"
#include "game/combat/WeaponSystemMessages.h"
#include "game/analytics/EventsManager.h"
#include "game/analytics/GAEvents.h"
#include "game/analytics/LevelEvents.h"
#include "game/analytics/PavoEvents.h"
#include "game/combat/CombatTypes.h"
#include "game/combat/EnemyMessages.h"
#include "game/core/GameManager.h"
#include "game/core/Level.h"
#include "game/economy/ResourceMessages.h"
#include "sdk/ads/AdSettings.h"
#include "sdk/analytics/AnalyticsSdk.h"
#include "tests/game/ads/FakeNetwork.h"
#include "tests/game/core/BusFixture.h"

namespace heft::test {
namespace {

// Records what reaches the analytics SDK as text.
class FakeAnalytics final : public AnalyticsSdk {
public:
    std::vector<std::string> sent;
    void Initialize() override { sent.push_back("init"); }
    bool IsInitialized() const override { return true; }
    void NewDesignEvent(const std::string& name) override { sent.push_back(name); }
    // The value is written times ten and cut to an integer, which keeps one decimal visible: 59
    // becomes "=590" and 59.9 would become "=599".
    void NewDesignEvent(const std::string& name, float v) override { sent.push_back(name + "=" + std::to_string(int(v * 10))); }
    void NewProgressionEvent(ProgressionStatus s, const std::string& l) override {
        sent.push_back(std::string(ProgressionStatusName(s)) + ":" + l);
    }
    void SetCustomDimension01(const std::string& v) override { sent.push_back("dim:" + v); }
};

// The analytics object in the boot scene; the bus of a level scene is made by the test.
class RelaysTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        GamePrefs::DeleteAll();
        RegisterGameTypes();
        RegisterCombatTypes(TypeRegistry::Instance());
        engine->AddSystem<MainThreadDispatcherSystem>(1);
        EventsManager::SetAnalytics(&analytics);
        // Queued events land in the same list as direct SDK calls such as the custom dimension, so
        // their order can be compared.
        GAEvents::SetSender([this](std::string_view n) { analytics.sent.emplace_back(n); });
        settings.sdkKey = std::string(86, 'k');
        // Has to precede the components below: PavoEvents starts the ad SDK during the first
        // frame, and the calls are expected on this fake.
        PavoEvents::SetServices(&net, &settings);
        GameObject* o = Make("Analytics");
        o->AddComponent<EventsManager>();
        o->AddComponent<PavoEvents>();
        o->AddComponent<GAEvents>();
        o->AddComponent<LevelEvents>();
        o->AddComponent<CoinEvents>();
        o->AddComponent<AdsEvents>();
        o->AddComponent<EnemyEvents>();
        o->AddComponent<WeaponSystem_Events>();
        o->AddComponent<GameMode_KillAllEnemies_Events>();
        Make("Bus")->AddComponent<Msg>();
        Step();
    }
    void TearDown() override {
        TestWorld::TearDown();
        GamePrefs::DeleteAll();
    }
    // Plays the ad SDK's initialized signal and steps far enough for the hand-over to the main
    // thread and the delayed opening. The list is then cleared, so a test sees only the events it
    // causes itself.
    void OpenGate() {
        for (auto& c : net.initCallbacks) c();
        Step(3);
        analytics.sent.clear();
    }
    // Compares whole texts, so "dim:" is found only when the dimension was set to an empty string.
    bool Sent(const std::string& e) const {
        return std::find(analytics.sent.begin(), analytics.sent.end(), e) != analytics.sent.end();
    }

    FakeNetwork net;
    AdSettings settings;
    FakeAnalytics analytics;
};

TEST_F(RelaysTest, GateOpensOneFrameAfterTheAdSdkIsUpWithTheDimension) {
    // At this point the SDK has been asked to start but has not called back, so the gate is still
    // shut.
    EXPECT_EQ(net.calls, (std::vector<std::string>{"initCallback", "key:86", "init"}));
    GAEvents::AddDesignEvent("early");
    Step(2);
    EXPECT_FALSE(Sent("early"));
    ASSERT_EQ(net.initCallbacks.size(), 1u);
    net.initCallbacks[0]();  // on the SDK's thread
    Step();                   // handed to the main thread: the delayed step is set
    EXPECT_FALSE(Sent("dim:"));
    Step(2);
    EXPECT_TRUE(Sent("dim:"));  // release build: the remote "Dimention", empty by default
    EXPECT_TRUE(Sent("early"));
    // The dimension must reach the SDK before the first held event, so that the event is sent with
    // it already set.
    EXPECT_LT(std::find(analytics.sent.begin(), analytics.sent.end(), "dim:"),
              std::find(analytics.sent.begin(), analytics.sent.end(), "early"));
    EXPECT_TRUE(LogContains("GA START SENDING EVENTS"));
}

// The same level starts three times: the first start counts as reached, the other two as repeated,
// and the played counter stands at 3 after the last.
TEST_F(RelaysTest, LevelReachedOnceThenRepeated) {
    OpenGate();
    for (int i = 0; i < 3; ++i) {
        Msg::Queue<Game_GameStarted>(12);
        Step(2);
    }
    const auto reached = std::count_if(analytics.sent.begin(), analytics.sent.end(), [](auto& e) { return e.rfind("Level:Reached:", 0) == 0; });
    const auto repeated = std::count_if(analytics.sent.begin(), analytics.sent.end(), [](auto& e) { return e.rfind("Level:Repeated:", 0) == 0; });
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(repeated, 2);
    EXPECT_TRUE(Sent("Level:Played:3"));
    EXPECT_TRUE(Sent("Start:12"));
}

// Unpaused play is 30 + 29.9 = 59.9 seconds; the 20 seconds at time scale 0 do not count. Whole
// seconds make that 59, which the fake writes as "=590". Rounding up would give "=600", and
// counting the pause would give "=790".
TEST_F(RelaysTest, LevelTimeIsWholeSecondsOfUnpausedPlay) {
    OpenGate();
    GameManager::SetCurrentLevel(7);
    Msg::Queue<Game_GameStarted>(7);
    Step();
    StepSeconds(30, 0.1f);
    Time::SetTimeScale(0);
    StepSeconds(20, 0.1f);
    Time::SetTimeScale(1);
    StepSeconds(29.9f, 0.1f);
    Msg::Queue<Game_GameEnded>(7, true, "");
    Step();
    const auto it = std::find_if(analytics.sent.begin(), analytics.sent.end(), [](auto& e) { return e.rfind("Level:Time:", 0) == 0; });
    ASSERT_NE(it, analytics.sent.end());
    EXPECT_TRUE(it->ends_with("=590")) << *it;
    EXPECT_TRUE(Sent("Complete:7"));
}

// Interstitials and rewarded videos are numbered separately: the one interstitial gives Int:1, the
// two revive videos give Rv:1 and Rv:2. Each number follows the event that names its placement.
TEST_F(RelaysTest, AdCountsStartAtOne) {
    OpenGate();
    Msg::Queue<Ads_WatchedAd>(GameAdType::GameEndedInter);
    Msg::Queue<Ads_WatchedAd>(GameAdType::ReviveRV);
    Msg::Queue<Ads_WatchedAd>(GameAdType::ReviveRV);
    Step(2);
    const std::vector<std::string> expected = {"Ads:WatchedAd:GameEndedInter", "Ads:Int:1", "Ads:WatchedAd:ReviveRV",
                                               "Ads:Rv:1", "Ads:WatchedAd:ReviveRV", "Ads:Rv:2"};
    EXPECT_EQ(analytics.sent, expected);
    // This preference holds the last number reported, here 1.
    EXPECT_EQ(GamePrefs::GetInt("Ads_WatchedInt", 0), 1);
}

// The additions 5 + 20 make 25 for the level, written "=250". With the 100 gathered earlier the
// total is 125, written "=1250". The 7 coins spent are subtracted from neither.
TEST_F(RelaysTest, CoinsInLevelAndEverIncludeEveryAddition) {
    OpenGate();
    GamePrefs::SetInt("Resource_GatheredFromStart", 100);
    Msg::Queue<Resource_ResourceAddedMsg>(ResourceType::Coin, 5);
    Msg::Queue<Resource_ResourceAddedMsg>(ResourceType::Coin, 20);  // a refund counts as well
    Msg::Queue<Resource_ResourceUsedMsg>(ResourceType::Coin, 7);
    Msg::Queue<Game_GameEnded>(1, false, "fallen");
    Step();
    // Start and end are matched separately, so the text between the prefix and the value is left
    // open.
    auto has = [&](const std::string& prefix, const std::string& value) {
        return std::any_of(analytics.sent.begin(), analytics.sent.end(),
                           [&](auto& e) { return e.rfind(prefix, 0) == 0 && e.ends_with(value); });
    };
    EXPECT_TRUE(has("Coins:InLevel:", "=250"));
    EXPECT_TRUE(has("Coin:Total:", "=1250"));
    EXPECT_TRUE(Sent("Fail:1"));
    // The one failed end in this test leaves the try count at 2.
    EXPECT_EQ(PavoEvents::instance->currentLevelTries, 2);
}

}  // namespace
}  // namespace heft::test

namespace heft::test {
namespace {

TEST_F(RelaysTest, EnemyKillsAreNumberedWithinTheSceneAndRestartAfterALoad) {
    OpenGate();
    const std::string prefix = "Enemy:Killed:" + Level::LevelName() + "-";
    // No enemy is passed: the event name is built from the level name and the running number
    // alone.
    for (int i = 0; i < 3; ++i) Msg::Queue<Enemy_Msg_Death>(nullptr);
    Step(2);
    EXPECT_EQ(analytics.sent, (std::vector<std::string>{prefix + "1", prefix + "2", prefix + "3"}));
    analytics.sent.clear();
    // The next scene's bus: the relay registers again and counts from zero.
    Object::Destroy(Msg::instance.Get()->gameObject());
    // A frame passes between destroying the old bus and making the new one, so the two do not
    // overlap.
    Step();
    Make("Bus")->AddComponent<Msg>();
    Step(2);
    Msg::Queue<Enemy_Msg_Death>(nullptr);
    Step(2);
    EXPECT_EQ(analytics.sent, (std::vector<std::string>{prefix + "1"}));
}


// Each activation gives three events in a fixed order: level, weapon type, running number. The
// number runs across weapons, so Fists gets 1 and Bat gets 2, while spawning a weapon does not
// advance it.
TEST_F(RelaysTest, WeaponEventsNameTheLevelAndTheWeaponAndCountActivationsFromOne) {
    OpenGate();
    const std::string level = Level::LevelName();
    Msg::Queue<WeaponSystem_Msg_Spawned>("Fists");
    Msg::Queue<WeaponSystem_Msg_Activated>("Fists");
    Msg::Queue<WeaponSystem_Msg_Activated>("Bat");
    Step(2);
    EXPECT_EQ(analytics.sent, (std::vector<std::string>{
                                  "Weapon:Spawned:" + level, "Weapon:Type:Spawned:Fists",
                                  "Weapon:Activated:" + level, "Weapon:Type:Activated:Fists", "Weapon:ActivatedCount:1",
                                  "Weapon:Activated:" + level, "Weapon:Type:Activated:Bat", "Weapon:ActivatedCount:2"}));
    // This preference holds the next number to report: two activations reported 1 and 2 and leave
    // 3.
    EXPECT_EQ(GamePrefs::GetInt("WeaponSystem_ActivatedCount", 0), 3);
}


// All four messages are queued without a frame between them, so the comparison also shows that the
// relay keeps their order. Each one gives a single event that ends in the level name.
TEST_F(RelaysTest, BonusEventsFollowTheModeMessagesInOrder) {
    OpenGate();
    const std::string level = Level::LevelName();
    Msg::Queue<GameMode_KillAllEnemies_Msg_Activated>();
    Msg::Queue<GameMode_KillAllEnemies_Msg_Started>();
    Msg::Queue<GameMode_KillAllEnemies_Msg_Completed>();
    Msg::Queue<GameMode_KillAllEnemies_Msg_Skipped>();
    Step(2);
    EXPECT_EQ(analytics.sent, (std::vector<std::string>{"Bonus:Activated:" + level, "Bonus:Started:" + level,
                                                        "Bonus:Completed:" + level, "Bonus:Skipped:" + level}));
}

}  // namespace
}  // namespace heft::test
