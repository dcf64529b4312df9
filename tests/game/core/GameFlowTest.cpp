/*
 * Drives a run through its messages: start, end, skip, restart and reset, with the ad shown
 * between levels. SetUp loads a level scene that a restart builds again, while the ad manager and
 * the event queue sit on a services object that the tests go on using after a reload. Tests queue
 * requests, step frames and then compare two journals: delivered, with messages as name and JSON,
 * and events, with the analytics names sent. Queued messages wait for a step and checkpoints take
 * a further frame to be sent, so the step counts matter.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "game/ads/AdsManager.h"
#include "game/ads/Ads_WatchedAd.h"
#include "game/analytics/CheckPointManager.h"
#include "game/analytics/GAEvents.h"
#include "game/core/GameButtons.h"
#include "game/core/GameManager.h"
#include "game/core/GameMessages.h"
#include "game/core/Level.h"
#include "tests/game/core/BusFixture.h"

namespace heft::test {
namespace {

// An ad manager whose answers the test sets.
class FakeAds final : public AdsManager {
public:
    bool interstitial = false;
    bool rewarded = false;
    bool callBack = true;  // false: the shown ad never reports
    bool seen = true;      // false: it failed to display
    int shows = 0;
    void Initialize() override {}
    void InitializeBanner() override {}
    void InitializeInterstitial() override {}
    void InitializeRewarded() override {}
    // With callBack off, the callback is kept in pending, so a test can hold a restart halfway and
    // report later, even twice.
    void OnShowInterstitialAd(DoneCallback onDone) override {
        ++shows;
        if (callBack) onDone(seen);
        else pending = onDone;
    }
    void OnShowRewardedAd(DoneCallback onDone) override { onDone(true); }
    bool CanShowRewardedAd() override { return rewarded; }
    bool CanShowInterstitialAd() override { return interstitial; }
    DoneCallback pending;
};

// Stands in for the end screen and analytics: gives the announcements a listener.
class Ears final : public Behaviour {
public:
    void Start() override {
        Msg::AddListener<Game_GameEnded>(this, &Ears::On);
        Msg::AddListener<Ads_WatchedAd>(this, &Ears::On);
    }
    void On(Message&) {}
};

// The delivery listener captures nothing and writes to the running fixture's journal through this
// pointer.
std::vector<std::string>* g_flowDelivered = nullptr;

class GameFlowTest : public BusWorld {
protected:
    void SetUp() override {
        BusWorld::SetUp();
        g_flowDelivered = &delivered;
        GAEvents::SetSender([this](std::string_view n) { events.emplace_back(n); });
        Msg::SetDeliveryListener([](const Message& m) {
            g_flowDelivered->push_back(std::string(m.type) + Msg::FieldsJson(m));
        });
        GameObject* services = Make("Services");
        ads = services->AddComponent<FakeAds>();
        queue = services->AddComponent<GAEvents>();
        // The level has to stay at index 1, which SetUp and the key test load by number. Its
        // builder runs again on a reload and makes a new bus, manager and level, so nothing kept
        // in those objects survives a restart.
        SceneManager::SetBuildList({{"boot", [](Scene&) { return true; }},
                                    {"level", [](Scene&) {
                                         GameObject::Create("Bus")->AddComponent<Msg>();
                                         GameObject::Create("GameManager")->AddComponent<GameManager>();
                                         GameObject::Create("CheckPoints")->AddComponent<CheckPointManager>();
                                         GameObject::Create("Lvl")->AddComponent<Level>();
                                         GameObject::Create("Ears")->AddComponent<Ears>();
                                         return true;
                                     }}});
        ASSERT_TRUE(engine->LoadSceneNow(1));
        GAEvents::StartSendingMsgs();
        // Together with this step, the scene's start checkpoint is on its way but not yet sent
        // when a test body begins.
        Step();
    }
    // Looked up on each call, because a reload replaces the manager and a stored pointer would
    // still refer to the old one.
    GameManager* gm() { return GameManager::instance.Get(); }
    // Compares the start of each entry, since a delivered message is its name followed by its
    // fields as JSON.
    int Count(const std::vector<std::string>& v, const std::string& prefix) const {
        return static_cast<int>(std::count_if(v.begin(), v.end(), [&](const std::string& s) { return s.rfind(prefix, 0) == 0; }));
    }

    FakeAds* ads = nullptr;
    GAEvents* queue = nullptr;
    std::vector<std::string> events, delivered;
};

TEST_F(GameFlowTest, SceneStartCheckpointFollowsOneFrameAfterStart) {
    EXPECT_TRUE(events.empty());
    Step();  // queued in this frame's delayed calls, sent by the queue's next frame
    EXPECT_TRUE(events.empty());
    Step();
    // The settings store was emptied in SetUp, so the level number in the name is the default 1;
    // Lvl is the name of the scene's level object.
    EXPECT_EQ(events, std::vector<std::string>{"CP:1-Lvl-Scene_Start"});
}

TEST_F(GameFlowTest, TwoStartRequestsGiveOneGameStarted) {
    // Saved after the scene has loaded, so the 4 in the message and in the checkpoint shows that
    // the level is read when the game starts and not kept from loading.
    GamePrefs::SetInt("CurrentLevel", 4);
    Msg::Queue<Game_StartGame>();
    Msg::Queue<Game_StartGame>();
    Step(2);
    EXPECT_EQ(Count(delivered, "Game_GameStarted"), 1);
    EXPECT_NE(std::find(delivered.begin(), delivered.end(), R"(Game_GameStarted{"level":4})"), delivered.end());
    EXPECT_TRUE(gm()->gameStarted);
    EXPECT_EQ(Count(events, "CP:4-Lvl-Game_Start"), 1);
}

TEST_F(GameFlowTest, OnlyTheFirstEndRequestCountsAndALossDoesNotAdvance) {
    // The loss is queued first, so it is the one that counts: the win behind it yields no second
    // Game_GameEnded, and the restart stays on level 1.
    Msg::Queue<Game_EndGame>(false, "fallen");
    Msg::Queue<Game_EndGame>(true, "");
    Step();
    EXPECT_EQ(Count(delivered, "Game_GameEnded"), 1);
    EXPECT_NE(std::find(delivered.begin(), delivered.end(), R"(Game_GameEnded{"deathReason":"fallen","level":1,"success":false})"),
              delivered.end());
    EXPECT_FALSE(gm()->gameStarted);  // ended without a start
    Msg::Queue<Game_RestartGame>();
    Step(2);
    EXPECT_EQ(GameManager::CurrentLevel(), 1);
}

TEST_F(GameFlowTest, EndedCarriesTheRequestsDictionary) {
    class Catch final : public Behaviour {
    public:
        std::shared_ptr<MessageDic::Values> seen;
        void OnEnded(Game_GameEnded& m) { seen = m.GetValues(); }
    };
    auto* c = Make("c")->AddComponent<Catch>();
    Msg::AddListener<Game_GameEnded>(c, &Catch::OnEnded);
    auto end = std::make_shared<Game_EndGame>(true, "");
    Msg::QueueMsg(end);
    Step();
    // Compares addresses, not contents: the announcement must hand on the very dictionary of the
    // request, so a listener sees values that the sender put there.
    EXPECT_EQ(c->seen.get(), end->GetValues().get());
}

TEST_F(GameFlowTest, SkipEndsAsAWinAndTheReloadShowsTheNextLevel) {
    GamePrefs::SetInt("CurrentLevel", 3);
    Msg::Queue<Game_SkipGame>();
    Step();
    EXPECT_NE(std::find(delivered.begin(), delivered.end(), R"(Game_GameEnded{"deathReason":"","level":3,"success":true})"),
              delivered.end());
    Msg::Queue<Game_RestartGame>();
    Step();
    // The saved level goes from 3 to 4 in the step that handles the restart; the new scene's
    // manager is looked at one step later.
    EXPECT_EQ(GameManager::CurrentLevel(), 4);
    Step();
    EXPECT_FALSE(gm()->gameEnded);  // a new game manager
}

TEST_F(GameFlowTest, RestartCheckpointsAroundTheInterstitial) {
    struct Case {
        const char* name;
        bool available;
        bool seen;
        std::vector<std::string> checkpoints;
        int watched;
    } cases[] = {
        {"no interstitial", false, true, {"CP:1-Lvl-Scene_End"}, 0},
        {"shown", true, true, {"CP:1-Lvl-Before_Ads", "CP:1-Lvl-After_Ads", "CP:1-Lvl-Scene_End"}, 1},
        // The checkpoints bracket the attempt; only a seen ad counts as watched.
        {"failed to display", true, false, {"CP:1-Lvl-Before_Ads", "CP:1-Lvl-After_Ads", "CP:1-Lvl-Scene_End"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ads->interstitial = c.available;
        ads->seen = c.seen;
        // Lets the start checkpoint of the scene loaded by the previous row go out before the
        // journals are cleared, or it would turn up among this row's events. No row ends the run
        // first, so the level stays 1 throughout.
        Step(3);
        events.clear();
        delivered.clear();
        Time::SetTimeScale(0.0f);  // a revive offer paused time
        Msg::Queue<Game_RestartGame>();
        Step(2);  // the queue sends on its next frame
        EXPECT_EQ(events, c.checkpoints);
        EXPECT_EQ(Count(delivered, "Ads_WatchedAd"), c.watched);  // delivered by the old bus as it unloads
        // The restart has to undo the pause set above, or the reloaded level would stand still
        // with a time scale of 0.
        EXPECT_EQ(Time::timeScale(), 1.0f);
        EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
    }
}

TEST_F(GameFlowTest, ASecondRestartWhileReloadingIsIgnored) {
    ads->interstitial = true;
    ads->callBack = false;
    Msg::Queue<Game_EndGame>(true, "");
    Step();
    // The first restart is left waiting for its ad, so the button's request arrives while that one
    // is still open and must not show a second ad.
    Msg::Queue<Game_RestartGame>();
    Msg::Queue<Event_RestartButtonPressed>();
    Step();
    EXPECT_EQ(ads->shows, 1);
    ads->pending(true);
    ads->pending(true);  // even a manager that reports twice advances once
    Step();
    EXPECT_EQ(GameManager::CurrentLevel(), 2);
    EXPECT_EQ(Count(events, "CP:1-Lvl-Scene_End"), 1);
}

TEST_F(GameFlowTest, ResetButtonLeavesNoSettingBeforeTheRestart) {
    GamePrefs::SetInt("CurrentLevel", 9);
    GamePrefs::SetString("PlayerName", "x");
    Make("reset")->AddComponent<Game_GameResetButton>()->OnButtonDown();
    // Checked before a step runs, so the settings are cleared in the button call itself. The
    // restart that follows finds no saved level, which is why its end checkpoint names level 1 and
    // not 9.
    EXPECT_TRUE(PlayerPrefs::All().empty());
    Step(2);
    EXPECT_EQ(GameManager::CurrentLevel(), 1);
    EXPECT_EQ(Count(events, "CP:1-Lvl-Scene_End"), 1);
}

TEST_F(GameFlowTest, SkipButtonImageFollowsRewardedAvailabilityEveryFrame) {
    auto* skip = Make("skip")->AddComponent<Game_SkipGameButton>();
    GameObject* image = Make("image");
    skip->image = image;
    // Going from false to true and back checks that the image is switched on and off again, not
    // just set once at the start.
    for (bool rv : {false, true, false}) {
        ads->rewarded = rv;
        Step();
        EXPECT_EQ(image->activeSelf(), rv);
    }
}

TEST_F(GameFlowTest, TapStartsUnlessAUIElementIsSelected) {
    auto* tap = Make("tap")->AddComponent<Game_TapStartGameButton>();
    Step();
    // Static, so the query lambda can read it without a capture and the test can change the answer
    // between the two taps.
    static bool selected = true;
    GameInput::SetSelectionQuery([] { return selected; });
    input->InjectPointerDown(100, 100);
    input->InjectPointerUp(100, 100);
    Step(2);
    EXPECT_FALSE(gm()->gameStarted);
    selected = false;
    input->InjectTouchDown(1, 100, 100);
    Step();
    EXPECT_TRUE(gm()->gameStarted);  // delivered at once, not queued
    EXPECT_FALSE(tap->gameObject()->activeSelf());
}

TEST_F(GameFlowTest, DevelopmentKeysEndTheRun) {
    struct Case {
        const char* name;
        std::vector<KeyCode> keys;
        int endRequests;
        const char* ended;  // null: no end
    } cases[] = {
        // ctrl+T asks every time it is pressed; the ender keys only once.
        {"ctrl+T wins", {KeyCode::LeftControl, KeyCode::T}, 2, R"(Game_GameEnded{"deathReason":"","level":1,"success":true})"},
        {"T alone does nothing", {KeyCode::T}, 0, nullptr},
        {"win key", {KeyCode::G}, 1, R"(Game_GameEnded{"deathReason":"","level":1,"success":true})"},
        {"lose key", {KeyCode::H}, 1, R"(Game_GameEnded{"deathReason":"","level":1,"success":false})"},
        {"both keys in one frame: both sent, the win counts", {KeyCode::G, KeyCode::H}, 2,
         R"(Game_GameEnded{"deathReason":"","level":1,"success":true})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Loads a fresh manager for each row, since a run that has ended accepts no second end.
        // The ender button is made after the load, so it belongs to the new scene and has not sent
        // yet.
        SceneManager::LoadScene(1);
        Step();
        Make("ender")->AddComponent<Game_GameEnderButton>();
        Step();
        delivered.clear();
        for (int press = 0; press < 2; ++press) {  // pressed again: the ender has sent once already
            for (KeyCode k : c.keys) input->InjectKeyDown(k);
            Step(2);
            for (KeyCode k : c.keys) input->InjectKeyUp(k);
            Step();
        }
        // Counts requests, which can outnumber the ends: two presses of ctrl+T send two, and G
        // with H sends two in the first press and none in the second. In both rows the expected
        // end is a win.
        EXPECT_EQ(Count(delivered, "Game_EndGame"), c.endRequests);
        if (c.ended) EXPECT_NE(std::find(delivered.begin(), delivered.end(), c.ended), delivered.end());
        else EXPECT_EQ(Count(delivered, "Game_GameEnded"), 0);
    }
}

TEST_F(GameFlowTest, LevelQueryAnswersWithTheCurrentLevel) {
    GamePrefs::SetInt("CurrentLevel", 6);
    auto q = std::make_shared<Game_LevelSelected>();
    static int answered = 0;
    q->OnSetLevel = [](int l) { answered = l; };
    // FireMsg delivers within the call, so the answer is there without a step.
    Msg::FireMsg(q);
    EXPECT_EQ(answered, 6);
}

}  // namespace
}  // namespace heft::test
