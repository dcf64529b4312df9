/*
 * Plays the real content from its build list: SetUp loads the first scene and steps until the
 * level scene has taken over, and the test then starts a run, wins it and restarts. Progress is
 * read from logged messages, the saved level and the name of the loaded level.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/data/AssetDatabase.h"
#include "engine/data/BuildList.h"
#include "engine/input/InputSystem.h"
#include "game/AllTypes.h"
#include "game/analytics/GAEvents.h"
#include "game/core/GameCoreRuntime.h"
#include "game/core/GameManager.h"
#include "game/core/GameMessages.h"
#include "game/core/GamePrefs.h"
#include "game/core/Level.h"
#include "game/core/Msg.h"
#include "tests/game/core/BusFixture.h"

namespace heft::test {
namespace {

// The logger lambda captures nothing, so it reaches the running fixture's lines through this
// pointer, which SetUp sets anew.
std::vector<std::string>* g_lines = nullptr;

// content/build.json: the boot scene hands over to the level scene, which plays a level
// from the shipped levels.
class ContentRunTest : public TestWorld {
protected:
    void SetUp() override {
        TestWorld::SetUp();
        GamePrefs::DeleteAll();
        // Types and game core are set up before the build list and scenes load, since scene files
        // name their components by type.
        RegisterAllTypes(TypeRegistry::Instance());
        InstallGameCore();
        g_lines = &lines;
        SetMessageLogger([](std::string_view t, std::string_view f) { g_lines->push_back(std::string(t) + std::string(f)); });
        AssetDatabase::SetContentRoot(SourceDir() + "/content");
        input = &engine->AddSystem<InputSystem>(0);
        ASSERT_TRUE(LoadBuildList("build.json"));
        ASSERT_TRUE(engine->LoadSceneNow(0));
        Step(3);
    }
    void TearDown() override {
        TestWorld::TearDown();
        GamePrefs::DeleteAll();
    }
    bool Logged(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
    InputSystem* input = nullptr;
    std::vector<std::string> lines;
};

TEST_F(ContentRunTest, BootLoadsTheLevelSceneAndARunAdvancesTheLevel) {
    ASSERT_NE(GameManager::instance.Get(), nullptr);
    ASSERT_NE(Level::CurrentLevel.Get(), nullptr);
    EXPECT_EQ(Level::LevelName(), "1-FirstSteps");
    EXPECT_EQ(GameManager::instance->LevelScene, 1);
    input->InjectPointerDown(270, 500);
    Step(2);
    input->InjectPointerUp();
    input->InjectKeyPress(KeyCode::T, true);
    Step(4);
    EXPECT_TRUE(Logged(R"(Game_GameStarted{"level":1})"));
    EXPECT_TRUE(Logged(R"(Game_GameEnded{"deathReason":"","level":1,"success":true})"));
    // The win alone is not the last step: the saved level and the loaded one are checked after the
    // restart, which moves them from 1 to 2.
    Msg::Queue<Game_RestartGame>();
    Step(4);
    EXPECT_EQ(GamePrefs::GetInt("CurrentLevel", 0), 2);
    EXPECT_EQ(Level::LevelName(), "2-GlassRun");
}

}  // namespace
}  // namespace heft::test
