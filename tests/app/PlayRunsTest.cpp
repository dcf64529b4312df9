// The shipped levels played end to end through heft run: the walk speed follows the body
// size, a glass pane throws a thin body back and shatters for a fat one, steering off the
// runway is a fall that ends the run, and the autoplay bot wins all six levels in turn
// from a fresh data folder. A level the bot cannot finish fails here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <unistd.h>

#include "app/ScriptedRun.h"
#include "tests/app/RunFiles.h"
#include "engine/core/Debug.h"
#include "engine/math/Vector3.h"

namespace heft::app {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::ReadLines;

class PlayRunsTest : public ::testing::Test {
protected:
    // Runs tests/scripts/play/<name> in a fresh output and data folder.
    RunResult Play(const std::string& name) {
        Debug::SetEchoToStderr(false);
        const fs::path base = fs::temp_directory_path() / ("heft-play-" + std::to_string(::getpid()) + "-" + name);
        fs::remove_all(base);
        out = base / "out";
        fs::create_directories(out);
        Options o;
        o.command = "run";
        o.out = out.string();
        o.dataDir = (base / "data").string();
        RunScript script;
        std::string error;
        EXPECT_TRUE(LoadRunScript(std::string(HEFT_SOURCE_DIR) + "/tests/scripts/play/" + name, script, error)) << error;
        RunResult r = RunScripted(o, script);
        messages = ReadLines(out / "messages.jsonl");
        probes = ReadLines(out / "probes.jsonl");
        std::ifstream prefsFile(out / "prefs.json");
        prefs = nlohmann::json::parse(prefsFile, nullptr, false);
        base_ = base;
        return r;
    }
    void TearDown() override {
        if (!base_.empty()) fs::remove_all(base_);
    }
    // The probe's position at a frame.
    Vector3 At(const std::string& probe, int frame) const {
        for (const auto& p : probes)
            if (p["probe"] == probe && p["frame"] == frame)
                return {p["position"][0].get<float>(), p["position"][1].get<float>(), p["position"][2].get<float>()};
        ADD_FAILURE() << "no probe " << probe << " at frame " << frame;
        return {};
    }
    Vector3 Scale(const std::string& probe, int frame) const {
        for (const auto& p : probes)
            if (p["probe"] == probe && p["frame"] == frame)
                return {p["scale"][0].get<float>(), p["scale"][1].get<float>(), p["scale"][2].get<float>()};
        ADD_FAILURE() << "no probe " << probe << " at frame " << frame;
        return {};
    }
    std::vector<nlohmann::json> Messages(const std::string& type) const {
        std::vector<nlohmann::json> found;
        for (const auto& m : messages)
            if (m["type"] == type) found.push_back(m);
        return found;
    }

    fs::path out;
    std::vector<nlohmann::json> messages, probes;
    nlohmann::json prefs;

private:
    fs::path base_;
};

TEST_F(PlayRunsTest, ThreeSecondsOfFullForwardStickCoverTheWalkSpeedOfTheSize) {
    // Walk speeds 4 / 5 / 6 m/s: the blend of 4, 5, 6 is 5 at 0.5 and 5.8 at 0.9.
    struct Case {
        const char* script;
        float metres;
        float cameraHeight;
    } cases[] = {{"walk_size_00.json", 12.0f, 4.9f}, {"walk_size_05.json", 15.0f, 5.75f},
                 {"walk_size_09.json", 17.4f, 6.75f}, {"walk_size_10.json", 18.0f, 7.0f}};
    float lastCameraBack = -1e9f, lastScale = 0.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        Play(c.script);
        const Vector3 a = At("Player", 60), b = At("Player", 240);
        EXPECT_NEAR(b.z - a.z, c.metres, 0.05f);
        EXPECT_NEAR(b.x, 0.0f, 0.01f);
        // A bigger body pulls the camera back and up.
        const Vector3 cam = At("Main Camera", 240);
        EXPECT_NEAR(cam.y, c.cameraHeight, 0.25f);
        const float back = b.z - cam.z;
        EXPECT_GT(back, lastCameraBack);
        lastCameraBack = back;
        // ...and the body grows with it (the uniform size scale 0.88 .. 1.18).
        const Vector3 scale = Scale("Player/Rotation/Scaling", 240);
        EXPECT_GT(scale.x, lastScale);
        lastScale = scale.x;
        TearDown();
    }
}

TEST_F(PlayRunsTest, SteeringOffTheRunwayFallsIntoTheBoundsAndLosesTheRun) {
    RunResult r = Play("fall_off_edge.json");
    EXPECT_EQ(r.stopReason, "until");
    auto deaths = Messages("Player_Msg_Death");
    ASSERT_FALSE(deaths.empty());
    EXPECT_EQ(deaths[0]["fields"]["deathReason"], "fallen");
    auto ended = Messages("Game_GameEnded");
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0]["fields"]["success"], false);
    EXPECT_EQ(ended[0]["fields"]["deathReason"], "fallen");
}

TEST_F(PlayRunsTest, GlassThrowsAThinBodyBackAndShattersForAFatOne) {
    // The first pane of the second level stands at z = 13; the next wall lets only thin
    // bodies through, at z = 20.
    Play("glass_at_02.json");
    float furthest = -1e9f;
    bool thrownBack = false;
    float last = -1e9f;
    for (const auto& p : probes) {
        const float z = p["position"][2];
        if (z < last - 0.3f) thrownBack = true;
        last = z;
        furthest = std::max(furthest, z);
    }
    EXPECT_TRUE(thrownBack);
    EXPECT_LT(furthest, 13.0f);
    TearDown();

    Play("glass_at_09.json");
    EXPECT_GT(At("Player", 895).z, 18.0f);
}

TEST_F(PlayRunsTest, TheBotWinsEverySixLevelsInTurnFromAFreshStart) {
    RunResult r = Play("bot_six_levels.json");
    EXPECT_EQ(r.stopReason, "until");
    auto ended = Messages("Game_GameEnded");
    ASSERT_EQ(ended.size(), 6u);
    for (size_t i = 0; i < ended.size(); ++i) {
        EXPECT_EQ(ended[i]["fields"]["level"], static_cast<int>(i) + 1);
        EXPECT_EQ(ended[i]["fields"]["success"], true) << "level " << i + 1;
    }
    EXPECT_TRUE(Messages("Player_Msg_Death").empty());
    EXPECT_EQ(prefs["CurrentLevel"], 7);
    // Every level tells its progress bar what to measure when its run starts.
    EXPECT_GE(Messages("Progress_TrackingTransformMsg").size(), 6u);
    EXPECT_GE(Messages("Progress_EndTransformMsg").size(), 6u);
    // Each level's own time to finish, for the record.
    auto started = Messages("Game_GameStarted");
    for (size_t i = 0; i < ended.size() && i < started.size(); ++i) {
        const int frames = ended[i]["frame"].get<int>() - started[i]["frame"].get<int>();
        RecordProperty("level" + std::to_string(i + 1) + "_seconds", std::to_string(frames / 60.0));
        EXPECT_LT(frames, 60 * 40) << "level " << i + 1 << " took too long";
    }
}

TEST_F(PlayRunsTest, TheBotWinsBothRunnerLevelsAndTheTrackReportsEverySectionInOrder) {
    RunResult r = Play("bot_runner_levels.json");
    EXPECT_EQ(r.stopReason, "until");
    auto ended = Messages("Game_GameEnded");
    ASSERT_EQ(ended.size(), 2u);
    EXPECT_TRUE(Messages("Player_Msg_Death").empty());
    const std::string cycle[] = {"PathManager_PlayerEnteredSectionMsg", "PathManager_PlayerFinishedEnteringSectionMsg",
                                 "PathManager_PlayerWillLeaveSectionMsg", "PathManager_PlayerExitSectionMsg"};
    size_t row = 0;
    for (int level : {7, 8}) {
        SCOPED_TRACE(level);
        // This level's track messages, up to its end.
        std::vector<nlohmann::json> track;
        int finishFrame = -1;
        for (; row < messages.size(); ++row) {
            const nlohmann::json& m = messages[row];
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
}  // namespace heft::app
