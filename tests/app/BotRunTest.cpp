// heft run with "bot": true on the shipped content: the bot starts each level, and after
// each end (the development win key here) continues through the end screen, so the
// next level loads without any scripted tap or message.
#include <string>
#include <utility>
#include <vector>

#include "tests/app/ScriptedRunFixture.h"

namespace heft::app::test {
namespace {

class BotRunTest : public ScriptedRunFixture {};

TEST_F(BotRunTest, PlaysLevelAfterLevelThroughTheScreens) {
    RunOutput r = PlayJson(R"({"seed": 3, "frames": 4000, "bot": true,
        "input": [{"frame": 300, "key": "G"}, {"frame": 1500, "key": "G"}],
        "until": {"message": "Game_GameStarted", "count": 3, "thenFrames": 10}})",
                           {.level = 1});
    std::vector<std::pair<int, std::string>> flow;
    for (const auto& m : r.messages) {
        std::string type = m.value("type", "");
        if (type == "Game_StartGame" || type == "Game_GameEnded" || type == "Event_RestartButtonPressed")
            flow.push_back({m.value("frame", -1), type});
    }
    ASSERT_FALSE(r.summary.failed);
    EXPECT_EQ(r.summary.stopReason, "until");
    // The shipped content plays clean: every sound asked for has a player, nothing warns.
    std::vector<std::string> warnings;
    for (const std::string& line : r.log)
        if (line.find("warning:") != std::string::npos || line.find("error:") != std::string::npos) warnings.push_back(line);
    EXPECT_TRUE(warnings.empty()) << warnings.size() << " warnings, the first: " << (warnings.empty() ? "" : warnings.front());
    const std::vector<std::string> expected = {"Game_StartGame", "Game_GameEnded", "Event_RestartButtonPressed",
                                               "Game_StartGame", "Game_GameEnded", "Event_RestartButtonPressed",
                                               "Game_StartGame"};
    ASSERT_EQ(flow.size(), expected.size());
    for (size_t i = 0; i < flow.size(); ++i) EXPECT_EQ(flow[i].second, expected[i]) << i;
    // The continue tap waits for the end screen to open.
    EXPECT_GE(flow[2].first - flow[1].first, 55);
    ASSERT_GE(r.summary.levels.size(), 4u);
    EXPECT_EQ(r.summary.levels[1].level, 1);
    EXPECT_EQ(r.summary.levels[2].level, 2);
    EXPECT_EQ(r.summary.levels[3].level, 3);
}

}  // namespace
}  // namespace heft::app::test
