// heft run end to end on the shipped content: the win and lose paths of one level with
// a restart, and byte-identical outputs for the same script and seed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "app/ScriptedRun.h"
#include "tests/app/RunFiles.h"
#include "engine/core/Debug.h"

namespace heft::app {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::ReadLines;

struct RunOutput {
    fs::path out;
    RunResult result;
};

RunOutput PlayScript(const std::string& scriptName, const std::string& tag) {
    Debug::SetEchoToStderr(false);
    Options o;
    o.command = "run";
    o.level = 1;
    o.out = (fs::temp_directory_path() / ("heft-run-" + tag + "-" + std::to_string(::getpid()))).string();
    fs::remove_all(o.out);
    fs::create_directories(o.out);
    RunScript script;
    std::string error;
    EXPECT_TRUE(LoadRunScript(std::string(HEFT_SOURCE_DIR) + "/tests/scripts/" + scriptName, script, error)) << error;
    RunOutput r;
    r.out = o.out;
    r.result = RunScripted(o, script);
    return r;
}

struct FlowCase {
    const char* script;
    bool success;
    int levelAfter;
};

TEST(ScriptedRunTest, LevelEndsAndRestartsWithTheRightLevel) {
    const FlowCase cases[] = {{"win_and_restart.json", true, 2}, {"lose_and_restart.json", false, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        RunOutput r = PlayScript(c.script, c.success ? "win" : "lose");
        EXPECT_FALSE(r.result.failed);
        EXPECT_EQ(r.result.stopReason, "until");
        EXPECT_EQ(r.result.scenesLoaded, 3) << "boot, level, level again";
        std::vector<std::string> order;
        nlohmann::json ended, secondStart;
        int starts = 0;
        for (const auto& m : ReadLines(r.out / "messages.jsonl")) {
            std::string type = m["type"];
            if (type == "Game_StartGame" || type == "Game_GameStarted" || type == "Game_EndGame" || type == "Game_GameEnded" ||
                type == "Game_RestartGame")
                order.push_back(type);
            if (type == "Game_GameEnded") ended = m["fields"];
            if (type == "Game_GameStarted" && ++starts == 2) secondStart = m["fields"];
        }
        EXPECT_EQ(order, (std::vector<std::string>{"Game_StartGame", "Game_GameStarted", "Game_EndGame", "Game_GameEnded",
                                                   "Game_RestartGame", "Game_StartGame", "Game_GameStarted"}));
        EXPECT_EQ(ended["success"], c.success);
        EXPECT_EQ(ended["level"], 1);
        EXPECT_EQ(secondStart["level"], c.levelAfter);
        nlohmann::json prefs = nlohmann::json::parse(ReadFile(r.out / "prefs.json"));
        EXPECT_EQ(prefs["CurrentLevel"], c.levelAfter);
        fs::remove_all(r.out);
    }
}

TEST(ScriptedRunTest, SameScriptAndSeedGiveIdenticalFiles) {
    RunOutput a = PlayScript("win_and_restart.json", "a");
    RunOutput b = PlayScript("win_and_restart.json", "b");
    for (const char* f : {"messages.jsonl", "events.jsonl", "prefs.json"}) {
        EXPECT_FALSE(ReadFile(a.out / f).empty()) << f;
        EXPECT_EQ(ReadFile(a.out / f), ReadFile(b.out / f)) << f;
    }
    fs::remove_all(a.out);
    fs::remove_all(b.out);
}

}  // namespace
}  // namespace heft::app
