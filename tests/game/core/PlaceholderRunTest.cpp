#include <gtest/gtest.h>

#include "game/analytics/GAEvents.h"
#include "game/core/GameCoreRuntime.h"
#include "game/core/GameManager.h"
#include "game/core/GameMessages.h"
#include "game/core/GamePrefs.h"
#include "game/core/Level.h"
#include "game/core/Msg.h"
#include "tests/game/core/GameRunWorld.h"

namespace heft::test {
namespace {

// The start-up and one level's life on the stand-in scenes, as a scripted run plays it.
class PlaceholderRunTest : public GameRunWorld {
protected:
    void SetUp() override {
        GameRunWorld::SetUp();
        GAEvents::SetSender([this](std::string_view n) { design.emplace_back(n); });
        SceneManager::SetBuildList(PlaceholderBuildList());
        ASSERT_TRUE(engine->LoadSceneNow(0));
        Step(3);  // boot, then the level scene
    }
    void TearDown() override {
        GameRunWorld::TearDown();
    }
    // The steps after each input give the queued messages and the scene change time to finish. The
    // restart is queued directly instead of coming from an input.
    void Play(KeyCode endKey, bool ctrl) {
        input->InjectPointerDown(270, 500);
        Step();
        input->InjectPointerUp();
        Step(5);
        input->InjectKeyPress(endKey, ctrl);
        Step(5);
        Msg::Queue<Game_RestartGame>();
        Step(5);
    }
    std::vector<std::string> design;
};

TEST_F(PlaceholderRunTest, WinWithCtrlTAdvancesTheLevelAndTheNewSceneStarts) {
    ASSERT_NE(GameManager::instance.Get(), nullptr);
    ASSERT_NE(Level::CurrentLevel.Get(), nullptr);
    EXPECT_EQ(Level::LevelName(), "1-Level_A");
    Play(KeyCode::T, true);
    // Each search starts at the previous hit, so the four lines must appear in this order. A
    // missing line gives npos, from which Find also returns npos, so the first failing assert
    // names the real gap.
    const size_t start = Find("Game_StartGame{}");
    const size_t started = Find(R"(Game_GameStarted{"level":1})", start);
    const size_t end = Find(R"(Game_EndGame{"deathReason":"","success":true})", started);
    const size_t ended = Find(R"(Game_GameEnded{"deathReason":"","level":1,"success":true})", end);
    ASSERT_NE(start, std::string::npos);
    ASSERT_NE(started, std::string::npos);
    ASSERT_NE(end, std::string::npos);
    ASSERT_NE(ended, std::string::npos);
    EXPECT_EQ(GamePrefs::GetInt("CurrentLevel", 0), 2);
    EXPECT_EQ(Level::LevelName(), "2-Level_B");
    input->InjectPointerDown(270, 500);
    Step(3);
    // Searching from the end of level 1 shows that this start belongs to the reloaded scene.
    EXPECT_NE(Find(R"(Game_GameStarted{"level":2})", ended), std::string::npos);
}

TEST_F(PlaceholderRunTest, LoseKeyKeepsTheLevel) {
    Play(KeyCode::H, false);
    EXPECT_NE(Find(R"(Game_GameEnded{"deathReason":"","level":1,"success":false})"), std::string::npos);
    // The default of 1 lets this pass whether the loss stored level 1 or stored nothing.
    EXPECT_EQ(GamePrefs::GetInt("CurrentLevel", 1), 1);
    EXPECT_EQ(Level::LevelName(), "1-Level_A");
}

TEST_F(PlaceholderRunTest, LongLivedServicesSurviveTheReloadOnce) {
    Play(KeyCode::T, true);
    int configs = 0;
    for (const auto& o : engine->dontDestroyScene()->objects()) configs += o->name() == "Configs";
    EXPECT_EQ(configs, 1);
    // Checkpoints stay queued: nothing opened the analytics gate in this build.
    EXPECT_TRUE(design.empty());
    GAEvents::StartSendingMsgs();
    Step();
    ASSERT_FALSE(design.empty());
    // The oldest event comes out first, so checkpoints queued before the reload were kept in
    // order.
    EXPECT_EQ(design.front(), "CP:1-Level_A-Scene_Start");
}

}  // namespace
}  // namespace heft::test
