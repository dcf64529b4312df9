// heft run end to end on the shipped content: the win and lose paths of one level with
// a restart, byte-identical outputs for the same script and seed, and a run whose scene
// cannot be read.
#include <string>
#include <vector>

#include "tests/app/ScriptedRunFixture.h"

namespace heft::app::test {
namespace {

// The name becomes the test's suffix through CaseName, so it must be unique and hold only
// characters a test name allows. levelAfter is the level stored and played after the restart.
struct FlowCase {
    const char* name;
    const char* script;
    bool success;
    int levelAfter;
};

using ScriptedRunFlowTest = ScriptedRunCases<FlowCase>;

TEST_P(ScriptedRunFlowTest, LevelEndsAndRestartsWithTheRightLevel) {
    const FlowCase& c = GetParam();
    RunOutput r = Play(c.script, {.level = 1});
    EXPECT_FALSE(r.summary.failed);
    EXPECT_EQ(r.summary.stopReason, "until");
    EXPECT_EQ(r.summary.scenesLoaded, 3) << "boot, level, level again";
    // The list is exact: five messages for the first play, then the two that start the replay, so
    // a duplicate or a second ending fails.
    EXPECT_EQ(r.MessageTypes({"Game_StartGame", "Game_GameStarted", "Game_EndGame", "Game_GameEnded", "Game_RestartGame"}),
              (std::vector<std::string>{"Game_StartGame", "Game_GameStarted", "Game_EndGame", "Game_GameEnded",
                                        "Game_RestartGame", "Game_StartGame", "Game_GameStarted"}));
    std::vector<nlohmann::json> ended = r.Messages("Game_GameEnded"), started = r.Messages("Game_GameStarted");
    ASSERT_FALSE(ended.empty());
    ASSERT_GE(started.size(), 2u);
    EXPECT_EQ(ended.back()["fields"]["success"], c.success);
    // The ending reports level 1 even when won; the advance is checked in the replay's start,
    // where a win expects 2 and a loss 1.
    EXPECT_EQ(ended.back()["fields"]["level"], 1);
    EXPECT_EQ(started[1]["fields"]["level"], c.levelAfter);
    EXPECT_EQ(r.prefs["CurrentLevel"], c.levelAfter);
}

const FlowCase kFlows[] = {{"Win", "win_and_restart.json", true, 2}, {"Lose", "lose_and_restart.json", false, 1}};
INSTANTIATE_TEST_SUITE_P(Flows, ScriptedRunFlowTest, ::testing::ValuesIn(kFlows), CaseName());

class ScriptedRunTest : public ScriptedRunFixture {};

TEST_F(ScriptedRunTest, SameScriptAndSeedGiveIdenticalFiles) {
    const RunOutput a = Play("win_and_restart.json", {.level = 1});
    const RunOutput b = Play("win_and_restart.json", {.level = 1});
    // Each run has its own folder, and both stay on disk until TearDown, so they can be compared
    // here.
    for (const char* f : {"messages.jsonl", "events.jsonl", "prefs.json"}) {
        // A missing file reads as empty, so without this check two missing files would count as
        // identical.
        EXPECT_FALSE(a.File(f).empty()) << f;
        EXPECT_EQ(a.File(f), b.File(f)) << f;
    }
}

TEST_F(ScriptedRunTest, ASceneThatCannotBeReadFailsTheRunAndNamesTheFile) {
    const RunOutput r = Play("collect_coins.json", {.scene = "scenes/missing.json"});
    EXPECT_TRUE(r.summary.failed);
    EXPECT_EQ(r.summary.frames, 0);
    EXPECT_EQ(r.summary.scenesLoaded, 0);
    // A script that failed to load would also set failed; this log line shows that the scene was
    // the cause.
    EXPECT_TRUE(r.Logged("error: heft run: cannot read the scene file scenes/missing.json")) << ::testing::PrintToString(r.log);
    EXPECT_TRUE(r.messages.empty());
}

}  // namespace
}  // namespace heft::app::test
