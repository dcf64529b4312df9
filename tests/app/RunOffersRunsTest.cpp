// The run's offers played through heft run on the shipped level 1: a death answered with
// the revive video (the new character finishes the level), a death declined (the lose
// screen follows), the finish multiplier watched (the coins arrive with the pluses), and a
// bought speed upgrade measured on the walk.
#include <string>
#include <vector>

#include "tests/app/ScriptedRunFixture.h"

namespace heft::app::test {
namespace {

class RunOffersRunsTest : public ScriptedRunFixture {};


// The level's checkpoints by their own names, with the frame each was reported.
std::vector<std::pair<std::string, int>> Checkpoints(const RunOutput& r) {
    std::vector<std::pair<std::string, int>> out;
    for (const auto& e : r.events) {
        const std::string name = e.value("name", "");
        if (name.rfind("CP:", 0) == 0) out.push_back({name.substr(name.rfind('-') + 1), e.value("frame", -1)});
    }
    return out;
}
std::vector<std::string> Named(const RunOutput& r, std::initializer_list<std::string_view> names) {
    std::vector<std::string> out;
    for (const auto& [n, f] : Checkpoints(r))
        for (std::string_view w : names)
            if (n == w) out.push_back(n);
    return out;
}
int FrameOf(const RunOutput& r, const std::string& checkpoint) {
    for (const auto& [n, f] : Checkpoints(r))
        if (n == checkpoint) return f;
    return -1;
}

TEST_F(RunOffersRunsTest, ADeathRevivedByTheVideoStartsANewCharacterThatFinishesTheLevel) {
    const RunOutput r = Play("offers/revive_watch.json", {.level = 1, .dataDir = true});
    EXPECT_EQ(r.summary.stopReason, "until");
    EXPECT_EQ(Named(r, {"Revive_Open", "Revive_Watched", "Revive_Restart", "Finish_Line"}),
              (std::vector<std::string>{"Revive_Open", "Revive_Watched", "Finish_Line"}));
    const int watched = FrameOf(r, "Revive_Watched");
    ASSERT_GT(watched, 0);
    // The new character stands at the level's start and runs on without a start tap.
    EXPECT_EQ(r.Position("Player", (watched / 10 + 1) * 10), (Vector3{0, 0, -5}));
    EXPECT_GT(r.Position("Player", (watched / 10 + 1) * 10 + 120).z, 0.0f);
    EXPECT_EQ(r.Messages("Game_StartGame").size(), 1u);
    EXPECT_EQ(r.Messages("Game_GameStarted").size(), 1u);
    const auto ended = r.Messages("Game_GameEnded");
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0]["fields"]["success"], true);
}

TEST_F(RunOffersRunsTest, ADeclinedReviveLosesTheLevelAndTheLoseScreenFollows) {
    const RunOutput r = Play("offers/revive_decline.json", kFreshDevice);
    const int open = FrameOf(r, "Revive_Open");
    ASSERT_GT(open, 0);
    // Declined by the screen's countdown: five seconds of real time, the game frozen.
    const auto ended = r.Messages("Game_GameEnded");
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0]["fields"]["success"], false);
    EXPECT_EQ(ended[0]["fields"]["deathReason"], "fallen");
    EXPECT_NEAR(ended[0].value("frame", 0) - open, 300, 3);
    EXPECT_TRUE(Named(r, {"Revive_Watched", "Revive_Restart"}).empty());
    const int last = (r.summary.frames - 1) / 10 * 10;
    EXPECT_GT(r.Scale("Canvas/EndScreen/LosePanel", last).x, 0.9f);
    const nlohmann::json* menu = r.ProbeAt("Canvas/ReviveScreen/ReviveMenu", last);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ((*menu)["active"], false);
}

TEST_F(RunOffersRunsTest, TheWatchedMultiplierPaysTheLevelsCoinsAgainAsThePlusesArrive) {
    const RunOutput r = Play("offers/multiplier_watch.json", {.level = 1, .dataDir = true});
    const int watched = FrameOf(r, "After_RV");
    ASSERT_GT(watched, 0) << "the route of level 1 watches the multiplier";
    int collected = 0, paid = 0, firstPaid = -1;
    for (const auto& m : r.Messages("Resource_ResourceAddedMsg")) {
        const int frame = m.value("frame", -1), amount = m["fields"].value("AddAmount", 0);
        if (frame < watched) {
            collected += amount;
        } else {
            paid += amount;
            if (firstPaid < 0) firstPaid = frame;
        }
    }
    ASSERT_GT(collected, 0);
    const int offer = collected < 10 ? 10 : collected;  // x2 less one, at least 10
    EXPECT_GE(paid, offer);
    EXPECT_LE(paid, offer + 1);  // an odd payout of 50 or more pays one over
    EXPECT_GE(firstPaid - watched, 30) << "nothing is added before the pluses reach the counter";
    EXPECT_EQ(r.prefs.value("Coins", -1), collected + paid);
}

TEST_F(RunOffersRunsTest, ABoughtSpeedUpgradeWalksFaster) {
    auto walk = [&](bool buy) {
        nlohmann::json input = nlohmann::json::array();
        if (buy) input.push_back({{"frame", 25}, {"tap", "Canvas/TapToStart/SpeedUpgradePanel/UpgradeButton/Face"}});
        input.push_back({{"frame", 5}, {"slider", 0.5}});
        input.push_back({{"frame", 30}, {"pointer", "down"}, {"x", 540}, {"y", 500}});
        input.push_back({{"frame", 32}, {"pointer", "move"}, {"x", 540}, {"y", 900}});
        const nlohmann::json script = {{"seed", 1}, {"frames", 250}, {"size", {1080, 1920}},
                                       {"prefs", {{"CurrentLevel", 3}, {"Coins", 20}}}, {"input", input},
                                       {"probes", {{{"component", "Player"}, {"every", 30}}}}};
        const RunOutput r = PlayJson(script.dump(), kFreshDevice);
        return std::make_pair(r.Position("Player", 240).z - r.Position("Player", 60).z, r.prefs);
    };
    const auto [plain, plainPrefs] = walk(false);
    const auto [faster, boughtPrefs] = walk(true);
    // The same coins are picked up on both walks; the upgrade took its price of 20.
    EXPECT_EQ(plainPrefs.value("Coins", -1) - boughtPrefs.value("Coins", -1), 20);
    EXPECT_EQ(boughtPrefs.value("SpeedLvl", -1), 2);
    EXPECT_NEAR(faster - plain, 0.1f * 3.0f, 0.02f) << "0.1 m/s more for three seconds";
}

}  // namespace
}  // namespace heft::app::test

namespace heft::app::test {
namespace {

TEST_F(RunOffersRunsTest, TheMagnetTakenOnItsPadPullsInTheCoinsBesideTheRoute) {
    auto coins = [&](bool magnet) {
        // Without: the free first use is spent and no video can be had, so the pad gives nothing.
        nlohmann::json script = {{"seed", 3}, {"frames", 4000}, {"size", {1080, 1920}}, {"bot", true},
                                       {"until", {{"message", "Game_GameEnded"}, {"count", 1}, {"thenFrames", 5}}}};
        if (!magnet) {
            script["prefs"] = {{"PowerUps_Magnet_FreeFirstTime", 0}};
            script["ads"] = {{"rewarded", {{"fill", false}}}};
        }
        const RunOutput r = PlayJson(script.dump(), {.level = LevelNumber("MagnetMile"), .dataDir = true});
        EXPECT_EQ(r.Messages("PowerUps_Magnet_Msg_Activated").size(), magnet ? 1u : 0u);
        int added = 0;
        for (const auto& m : r.Messages("Resource_ResourceAddedMsg")) added += m["fields"].value("AddAmount", 0);
        const auto ended = r.Messages("Game_GameEnded");
        EXPECT_EQ(ended.size(), 1u);
        if (!ended.empty()) {
            EXPECT_EQ(ended[0]["fields"]["success"], true);
        }
        return std::make_pair(added, r.prefs.value("PowerUps_Magnet_Remaining", -1));
    };
    const auto [without, noneLeft] = coins(false);
    const auto [with, left] = coins(true);
    // The route runs the middle of the runway: the ten coins at either side come only with the magnet.
    EXPECT_GE(with - without, 8);
    EXPECT_EQ(left, 1) << "the end of the level it was taken in counts";
    EXPECT_EQ(noneLeft, -1);
}

}  // namespace
}  // namespace heft::app::test
