#include <gtest/gtest.h>

#include "engine/data/BuildList.h"
#include "game/core/GameManager.h"
#include "game/core/GameMessages.h"
#include "game/core/GamePrefs.h"
#include "game/core/Level.h"
#include "game/core/Msg.h"
#include "tests/game/core/GameRunWorld.h"

namespace heft::test {
namespace {

// content/build.json: the boot scene hands over to the level scene, which plays a level
// from the shipped levels.
class ContentRunTest : public GameRunWorld {
protected:
    void SetUp() override {
        GameRunWorld::SetUp();
        UseShippedContent();
        ASSERT_TRUE(LoadBuildList("build.json"));
        ASSERT_TRUE(engine->LoadSceneNow(0));
        Step(3);
    }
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
    Msg::Queue<Game_RestartGame>();
    Step(4);
    EXPECT_EQ(GamePrefs::GetInt("CurrentLevel", 0), 2);
    EXPECT_EQ(Level::LevelName(), "2-GlassRun");
}

}  // namespace
}  // namespace heft::test
