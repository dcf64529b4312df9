// The shipped levels played end to end through heft run: the walk speed follows the body
// size, a glass pane throws a thin body back and shatters for a fat one, steering off the
// runway is a fall that ends the run, and the autoplay bot wins all six levels in turn
// from a fresh data folder. A level the bot cannot finish fails here.
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "tests/app/ScriptedRunFixture.h"
#include "tests/support/TestWorld.h"

namespace heft::app::test {
namespace {

// tests/scripts/play/<name> in a fresh output and data folder.

std::string PlayScript(const char* name) { return std::string("play/") + name; }

class PlayRunsTest : public ScriptedRunFixture {};

struct WalkCase {
    const char* name;
    const char* script;
    float metres;
    float cameraHeight;
};

// Walk speeds 4 / 5 / 6 m/s: the blend of 4, 5, 6 is 5 at 0.5 and 5.8 at 0.9; the speed
// upgrade's base speed (0.5 m/s before any upgrade) comes on top.
const WalkCase kWalks[] = {{"Size00", "walk_size_00.json", 13.5f, 4.9f},
                           {"Size05", "walk_size_05.json", 16.5f, 5.75f},
                           {"Size09", "walk_size_09.json", 18.9f, 6.75f},
                           {"Size10", "walk_size_10.json", 19.5f, 7.0f}};

using PlayRunsWalkTest = ScriptedRunCases<WalkCase>;

TEST_P(PlayRunsWalkTest, ThreeSecondsOfFullForwardStickCoverTheWalkSpeedOfTheSize) {
    const WalkCase& c = GetParam();
    const RunOutput r = Play(PlayScript(c.script), kFreshDevice);
    const Vector3 a = r.Position("Player", 60), b = r.Position("Player", 240);
    EXPECT_NEAR(b.z - a.z, c.metres, 0.05f);
    EXPECT_NEAR(b.x, 0.0f, 0.01f);
    EXPECT_NEAR(r.Position("Main Camera", 240).y, c.cameraHeight, 0.25f);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PlayRunsWalkTest, ::testing::ValuesIn(kWalks), CaseName());

TEST_F(PlayRunsTest, ABiggerBodyPullsTheCameraBackAndGrows) {
    float lastCameraBack = -1e9f, lastScale = 0.0f;
    for (const WalkCase& c : kWalks) {
        SCOPED_TRACE(c.script);
        const RunOutput r = Play(PlayScript(c.script), kFreshDevice);
        const float back = r.Position("Player", 240).z - r.Position("Main Camera", 240).z;
        EXPECT_GT(back, lastCameraBack);
        lastCameraBack = back;
        // The uniform size scale runs from 0.88 to 1.18.
        const Vector3 scale = r.Scale("Player/Rotation/Scaling", 240);
        EXPECT_GT(scale.x, lastScale);
        lastScale = scale.x;
    }
}

TEST_F(PlayRunsTest, SteeringOffTheRunwayFallsIntoTheBoundsAndLosesTheRun) {
    RunOutput r = Play(PlayScript("fall_off_edge.json"), kFreshDevice);
    EXPECT_EQ(r.summary.stopReason, "until");
    auto deaths = r.Messages("Player_Msg_Death");
    ASSERT_FALSE(deaths.empty());
    EXPECT_EQ(deaths[0]["fields"]["deathReason"], "fallen");
    auto ended = r.Messages("Game_GameEnded");
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0]["fields"]["success"], false);
    EXPECT_EQ(ended[0]["fields"]["deathReason"], "fallen");
    // The revive offer came first; untouched, its countdown declined it.
    bool offered = false;
    for (const auto& e : r.events) offered = offered || e.value("name", "").ends_with("-Revive_Open");
    EXPECT_TRUE(offered);
}

// The first pane of the second level stands at z = 13; the next wall lets only thin
// bodies through, at z = 20.
TEST_F(PlayRunsTest, GlassThrowsAThinBodyBack) {
    const RunOutput r = Play(PlayScript("glass_at_02.json"), kFreshDevice);
    float furthest = -1e9f;
    bool thrownBack = false;
    float last = -1e9f;
    for (const auto& p : r.probes) {
        const float z = p["position"][2];
        if (z < last - 0.3f) thrownBack = true;
        last = z;
        furthest = std::max(furthest, z);
    }
    EXPECT_TRUE(thrownBack);
    EXPECT_LT(furthest, 13.0f);
}

TEST_F(PlayRunsTest, GlassShattersForAFatBody) {
    const RunOutput r = Play(PlayScript("glass_at_09.json"), kFreshDevice);
    EXPECT_GT(r.Position("Player", 895).z, 18.0f);
}

TEST_F(PlayRunsTest, TheBotWinsEverySixLevelsInTurnFromAFreshStart) {
    RunOutput r = Play(PlayScript("bot_six_levels.json"), kFreshDevice);
    EXPECT_EQ(r.summary.stopReason, "until");
    auto ended = r.Messages("Game_GameEnded");
    ASSERT_EQ(ended.size(), 6u);
    for (size_t i = 0; i < ended.size(); ++i) {
        EXPECT_EQ(ended[i]["fields"]["level"], static_cast<int>(i) + 1);
        EXPECT_EQ(ended[i]["fields"]["success"], true) << "level " << i + 1;
    }
    EXPECT_TRUE(r.Messages("Player_Msg_Death").empty());
    EXPECT_EQ(r.prefs["CurrentLevel"], 7);
    // Every level tells its progress bar what to measure when its run starts.
    EXPECT_GE(r.Messages("Progress_TrackingTransformMsg").size(), 6u);
    EXPECT_GE(r.Messages("Progress_EndTransformMsg").size(), 6u);
    // Each level's own time to finish, for the record.
    auto started = r.Messages("Game_GameStarted");
    for (size_t i = 0; i < ended.size() && i < started.size(); ++i) {
        const int frames = ended[i]["frame"].get<int>() - started[i]["frame"].get<int>();
        RecordProperty("level" + std::to_string(i + 1) + "_seconds", std::to_string(frames / 60.0));
        EXPECT_LT(frames, 60 * 40) << "level " << i + 1 << " took too long";
    }
}

TEST_F(PlayRunsTest, TheBotWinsBothRunnerLevelsAndTheTrackReportsEverySectionInOrder) {
    // The script starts at the first runner level, wherever the level order puts it.
    std::ifstream in(heft::test::SourceDir() + "/tests/scripts/play/bot_runner_levels.json");
    nlohmann::json script = nlohmann::json::parse(in);
    script["prefs"]["CurrentLevel"] = LevelNumber("RunnerBends");
    const RunOutput r = PlayJson(script.dump(), kFreshDevice);
    EXPECT_EQ(r.summary.stopReason, "until");
    auto ended = r.Messages("Game_GameEnded");
    ASSERT_EQ(ended.size(), 2u);
    EXPECT_TRUE(r.Messages("Player_Msg_Death").empty());
    const std::string cycle[] = {"PathManager_PlayerEnteredSectionMsg", "PathManager_PlayerFinishedEnteringSectionMsg",
                                 "PathManager_PlayerWillLeaveSectionMsg", "PathManager_PlayerExitSectionMsg"};
    size_t row = 0;
    for (int level : {LevelNumber("RunnerBends"), LevelNumber("RunnerFork")}) {
        SCOPED_TRACE(level);
        // This level's track messages, up to its end.
        std::vector<nlohmann::json> track;
        int finishFrame = -1;
        for (; row < r.messages.size(); ++row) {
            const nlohmann::json& m = r.messages[row];
            const std::string type = m["type"];
            if (type.rfind("PathManager_", 0) == 0) track.push_back(m);
            if (type == "Player_Msg_FinishLine") finishFrame = m["frame"];
            if (type == "Game_GameEnded") {
                EXPECT_EQ(m["fields"]["level"], level);
                EXPECT_EQ(m["fields"]["success"], true);
                ++row;
                break;
            }
        }
        // Six sections, each entered, passed at 10 % and 90 % and left, one after the other;
        // the end of the track right after the last exit, in the same frame, before the finish line.
        ASSERT_EQ(track.size(), 6u * 4u + 1u);
        for (size_t i = 0; i + 1 < track.size(); ++i) {
            EXPECT_EQ(track[i]["type"], cycle[i % 4]) << i;
            if (i > 0) {
                EXPECT_GE(track[i]["frame"].get<int>(), track[i - 1]["frame"].get<int>()) << i;
            }
        }
        EXPECT_EQ(track.back()["type"], "PathManager_PlayerAtEndMsg");
        EXPECT_EQ(track.back()["frame"], track[track.size() - 2]["frame"]);
        EXPECT_GT(finishFrame, track.back()["frame"].get<int>());
    }
}

}  // namespace
}  // namespace heft::app::test
