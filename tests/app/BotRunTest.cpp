// heft run with "bot": true on the shipped content: the bot starts each level, and after
// each end (the development win key here) continues through the end screen, so the
// next level loads without any scripted tap or message.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/ScriptedRun.h"
#include "engine/core/Debug.h"

namespace heft::app {
namespace {

namespace fs = std::filesystem;

TEST(BotRunTest, PlaysLevelAfterLevelThroughTheScreens) {
    Debug::SetEchoToStderr(false);
    Options o;
    o.command = "run";
    o.level = 1;
    o.out = (fs::temp_directory_path() / ("heft-bot-" + std::to_string(::getpid()))).string();
    fs::create_directories(o.out);
    RunScript script;
    std::string error;
    ASSERT_TRUE(ParseRunScript(nlohmann::json::parse(R"({"seed": 3, "frames": 4000, "bot": true,
        "input": [{"frame": 300, "key": "G"}, {"frame": 1500, "key": "G"}],
        "until": {"message": "Game_GameStarted", "count": 3, "thenFrames": 10}})"), script, error)) << error;
    ASSERT_TRUE(Debug::OpenLogFile(o.out + "/log.txt"));
    RunResult r = RunScripted(o, script);
    Debug::CloseLogFile();
    std::vector<std::pair<int, std::string>> flow;
    std::ifstream in(o.out + "/messages.jsonl");
    for (std::string line; std::getline(in, line);) {
        nlohmann::json m = nlohmann::json::parse(line, nullptr, false);
        std::string type = m.value("type", "");
        if (type == "Game_StartGame" || type == "Game_GameEnded" || type == "Event_RestartButtonPressed")
            flow.push_back({m.value("frame", -1), type});
    }
    // The shipped content plays clean: every sound asked for has a player, nothing warns.
    std::vector<std::string> warnings;
    std::ifstream log(o.out + "/log.txt");
    for (std::string line; std::getline(log, line);)
        if (line.find("warning:") != std::string::npos || line.find("error:") != std::string::npos) warnings.push_back(line);
    EXPECT_TRUE(warnings.empty()) << warnings.size() << " warnings, the first: " << warnings.front();
    fs::remove_all(o.out);
    ASSERT_FALSE(r.failed);
    EXPECT_EQ(r.stopReason, "until");
    const std::vector<std::string> expected = {"Game_StartGame", "Game_GameEnded", "Event_RestartButtonPressed",
                                               "Game_StartGame", "Game_GameEnded", "Event_RestartButtonPressed",
                                               "Game_StartGame"};
    ASSERT_EQ(flow.size(), expected.size());
    for (size_t i = 0; i < flow.size(); ++i) EXPECT_EQ(flow[i].second, expected[i]) << i;
    // The continue tap waits for the end screen to open.
    EXPECT_GE(flow[2].first - flow[1].first, 55);
    ASSERT_GE(r.levels.size(), 4u);
    EXPECT_EQ(r.levels[1].level, 1);
    EXPECT_EQ(r.levels[2].level, 2);
    EXPECT_EQ(r.levels[3].level, 3);
}

}  // namespace
}  // namespace heft::app
