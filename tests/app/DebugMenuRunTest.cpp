// The testers' menu driven through real taps and typing: five presses on the hidden corner
// open it in a development build, the level field stores level 7 and the restart button
// reloads the program into level 7. The same presses in a release build open nothing.
#include <string>

#include "tests/app/ScriptedRunFixture.h"

namespace heft::app::test {
namespace {

int LevelStarts(const RunOutput& run, int level) {
    const std::string prefix = "CP:" + std::to_string(level) + "-";
    int n = 0;
    for (const auto& e : run.events) {
        const std::string name = e.value("name", "");
        if (name.rfind(prefix, 0) == 0 && name.ends_with("-Scene_Start")) ++n;
    }
    return n;
}

struct MenuCase {
    const char* name;
    bool debugBuild;
};

using DebugMenuRunTest = ScriptedRunCases<MenuCase>;

TEST_P(DebugMenuRunTest, TheOpenerPressesSetLevelSevenOnlyInADevelopmentBuild) {
    const RunOutput run = Play("debug/set_level_7.json", {.dataDir = true, .debugBuild = GetParam().debugBuild});
    if (GetParam().debugBuild) {
        EXPECT_EQ(run.prefs.value("CurrentLevel", -1), 7);
        EXPECT_TRUE(run.Logged("DebugMenu: Leve Set to 7"));
        EXPECT_EQ(LevelStarts(run, 7), 1) << "the restart reloads the program into level 7";
    } else {
        EXPECT_EQ(run.prefs.value("CurrentLevel", 1), 1);
        EXPECT_FALSE(run.Logged("DebugMenu:")) << "no control was reachable";
        EXPECT_EQ(LevelStarts(run, 7), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Builds, DebugMenuRunTest,
                         ::testing::Values(MenuCase{"Development", true}, MenuCase{"Release", false}), CaseName());

using MediationDebuggerRunTest = ScriptedRunFixture;

TEST_F(MediationDebuggerRunTest, TheMenuButtonShowsTheAdStandInsDebuggerAndItsCloseHidesIt) {
    const RunOutput run = Play("debug/mediation_debugger.json", {.debugBuild = true});
    int shown = 0;
    for (const auto& e : run.events)
        if (e.value("sdk", "") == "ads" && e.value("kind", "") == "ShowMediationDebugger") ++shown;
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(run.Logged("MediationDebuggerOverlay: shown"));
    EXPECT_TRUE(run.Logged("MediationDebuggerOverlay: closed")) << "its close button hides it";
}

}  // namespace
}  // namespace heft::app::test
