#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/BuildList.h"
#include "engine/platform/MainThreadDispatcher.h"
#include "engine/platform/SdkEventLog.h"
#include "game/core/GameManager.h"
#include "game/core/GameMessages.h"
#include "game/core/Level.h"
#include "game/core/Msg.h"
#include "sdk/SdkServices.h"
#include "tests/game/core/GameRunWorld.h"

namespace heft::test {
namespace {

struct Case {
    const char* name;
    const char* ads;
    int framesAfterRestart;
    bool interstitial;  // put up: Before_Ads and After_Ads around it
    bool watched;       // seen to its end: counted once as watched
    bool notReady;
    bool watchdog;
};

std::vector<std::string>* g_design = nullptr;

// The shipped boot and level scenes on the local ad network: a level won in level 3, then
// the restart with its interstitial, as the ads behaviour of each case has it.
class AdsContentRunTest : public GameRunWorld, public ::testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        GameRunWorld::SetUp();
        g_design = &design;
        eventListener = SdkEventLog::AddListener([](int, const nlohmann::json& row) {
            if (row.value("sdk", "") == "analytics" && row.value("kind", "") == "design") g_design->push_back(row.value("name", ""));
        });
        content = UseShippedContent();
    }
    void TearDown() override {
        SdkEventLog::RemoveListener(eventListener);
        GameRunWorld::TearDown();
        sdk.reset();  // after the engine whose systems ran on it
    }
    void Play(const nlohmann::json& ads, int framesAfterRestart) {
        SdkServicesOptions o;
        o.contentDir = content;
        o.seed = 7;
        o.simulatedClock = true;
        o.adsOverride = ads;
        sdk = std::make_unique<SdkServices>(o);
        sdk->Install(*engine, 5);
        GameManager::SetCurrentLevel(3);
        ASSERT_TRUE(LoadBuildList("build.json"));
        ASSERT_TRUE(engine->LoadSceneNow(0));
        Step(60);
        Msg::Queue<Game_StartGame>();
        Step(60);
        Msg::Queue<Game_SkipGame>();
        Step(60);
        Msg::Queue<Game_RestartGame>();
        Step(framesAfterRestart);
    }
    int Has(const std::vector<std::string>& v, const std::string& s) const {
        return static_cast<int>(std::count(v.begin(), v.end(), s));
    }

    std::string content;
    std::unique_ptr<SdkServices> sdk;
    int eventListener = 0;
    std::vector<std::string> design;
};

TEST_P(AdsContentRunTest, RestartAfterAWonLevel) {
    const Case& c = GetParam();
    Play(nlohmann::json::parse(c.ads), c.framesAfterRestart);
    const std::string lvl = "3-KeysAndDoors";
    EXPECT_EQ(Has(design, "CP:" + lvl + "-Before_Ads"), c.interstitial ? 1 : 0);
    EXPECT_EQ(Has(design, "CP:" + lvl + "-After_Ads"), c.interstitial ? 1 : 0);
    EXPECT_EQ(Has(design, "CP:" + lvl + "-Scene_End"), 1);
    EXPECT_EQ(Has(design, "Level:Win:" + lvl), 1);
    // One ad seen counts once; one that failed or was given up on not at all.
    EXPECT_EQ(Has(messages, R"(Ads_WatchedAd{"adType":"GameEndedInter"})"), c.watched ? 1 : 0);
    EXPECT_EQ(Has(design, "Ads:Int:1"), c.watched ? 1 : 0);
    EXPECT_EQ(Has(design, "Ads:Int:2"), 0);
    EXPECT_EQ(GamePrefs::GetInt("Ads_WatchedInt", 0), c.watched ? 1 : 0);
    EXPECT_EQ(Has(messages, "Ads_InterstitialNotReady{}"), c.notReady ? 1 : 0);
    EXPECT_EQ(LogContains("reported neither hidden nor failed"), c.watchdog);
    EXPECT_EQ(LogContains("TestAdOverlay: full-screen test ad up"), c.interstitial);
    EXPECT_EQ(GameManager::CurrentLevel(), 4);  // the restart completed
    EXPECT_EQ(Level::LevelName().rfind("4-", 0), 0u);
}

const Case kCases[] = {
    {"Watched", R"({"loadLatency": 0.5, "adDuration": 2})", 300, true, true, false, false},
    {"NeverLoads", R"({"loadLatency": 0.5, "interstitial": {"fill": false}})", 300, false, false, true, false},
    {"NeverCallsBack", R"({"loadLatency": 0.5, "interstitial": {"neverCallBack": true}})", 3800, true, false, false, true},
};
INSTANTIATE_TEST_SUITE_P(Ads, AdsContentRunTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace heft::test
