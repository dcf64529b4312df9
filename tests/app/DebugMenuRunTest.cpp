// The testers' menu driven through real taps and typing: five presses on the hidden corner
// open it in a development build, the level field stores level 7 and the restart button
// reloads the program into level 7. The same presses in a release build open nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "app/ScriptedRun.h"
#include "engine/core/Debug.h"
#include "tests/app/RunFiles.h"
#include "tests/support/TestWorld.h"

namespace heft::app {
namespace {

namespace fs = std::filesystem;
using test::ReadFile;
using test::ReadLines;

struct MenuRun {
    bool debugBuild;
    const char* name;
};

class DebugMenuRunTest : public ::testing::TestWithParam<MenuRun> {};

TEST_P(DebugMenuRunTest, TheOpenerPressesSetLevelSevenOnlyInADevelopmentBuild) {
    Debug::SetEchoToStderr(false);
    const fs::path base = fs::temp_directory_path() / ("heft-debugmenu-" + std::string(GetParam().name) + "-" + std::to_string(::getpid()));
    fs::remove_all(base);
    Options o;
    o.command = "run";
    o.debugBuild = GetParam().debugBuild;
    o.out = (base / "out").string();
    o.dataDir = (base / "data").string();
    o.positional = {heft::test::SourceDir() + "/tests/scripts/debug/set_level_7.json"};
    ASSERT_EQ(ScriptedRunMain(o), 0);

    const nlohmann::json prefs = nlohmann::json::parse(ReadFile(fs::path(o.out) / "prefs.json"), nullptr, false);
    const std::string log = ReadFile(fs::path(o.out) / "log.txt");
    int levelSevenStarts = 0;
    for (const auto& e : ReadLines(fs::path(o.out) / "events.jsonl"))
        if (e.value("name", "").rfind("CP:7-", 0) == 0 && e.value("name", "").ends_with("-Scene_Start")) ++levelSevenStarts;

    if (GetParam().debugBuild) {
        EXPECT_EQ(prefs.value("CurrentLevel", -1), 7);
        EXPECT_NE(log.find("DebugMenu: Leve Set to 7"), std::string::npos);
        EXPECT_EQ(levelSevenStarts, 1) << "the restart reloads the program into level 7";
    } else {
        EXPECT_FALSE(prefs.contains("CurrentLevel") && prefs.value("CurrentLevel", 1) != 1);
        EXPECT_EQ(log.find("DebugMenu:"), std::string::npos) << "no control was reachable";
        EXPECT_EQ(levelSevenStarts, 0);
    }
    fs::remove_all(base);
}

INSTANTIATE_TEST_SUITE_P(Builds, DebugMenuRunTest,
                         ::testing::Values(MenuRun{true, "development"}, MenuRun{false, "release"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DebugMenuRunTest, TheMediationDebuggerButtonShowsTheAdStandInsDebugger) {
    Debug::SetEchoToStderr(false);
    const fs::path base = fs::temp_directory_path() / ("heft-mediation-" + std::to_string(::getpid()));
    fs::remove_all(base);
    Options o;
    o.command = "run";
    o.debugBuild = true;
    o.out = (base / "out").string();
    o.dataDir = (base / "data").string();
    o.positional = {heft::test::SourceDir() + "/tests/scripts/debug/mediation_debugger.json"};
    ASSERT_EQ(ScriptedRunMain(o), 0);

    int shown = 0;
    for (const auto& e : ReadLines(fs::path(o.out) / "events.jsonl"))
        if (e.value("sdk", "") == "ads" && e.value("kind", "") == "ShowMediationDebugger") ++shown;
    EXPECT_EQ(shown, 1);
    const std::string log = ReadFile(fs::path(o.out) / "log.txt");
    const size_t up = log.find("MediationDebuggerOverlay: shown");
    ASSERT_NE(up, std::string::npos);
    EXPECT_NE(log.find("MediationDebuggerOverlay: closed", up), std::string::npos) << "its close button hides it";
    fs::remove_all(base);
}

}  // namespace
}  // namespace heft::app
