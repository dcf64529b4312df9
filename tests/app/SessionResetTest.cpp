// Two complete sessions in one process: the second starts and plays exactly as one in a
// fresh process would. Each session is the one heft run builds (GameSession, the headless
// front end, the shipped content from scene 0), playing tests/scripts/win_and_restart.json,
// which wins level 1 and starts level 2.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameSession.h"
#include "app/RunScript.h"
#include "app/ScriptInputFeeder.h"
#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/SessionState.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/Screen.h"
#include "game/core/GameCoreRuntime.h"
#include "game/core/GameManager.h"
#include "game/core/Msg.h"
#include "game/obstacles/GlassWall.h"
#include "game/player/Player.h"

namespace heft::app {
namespace {

struct BusState {
    bool instance = false;
    size_t customStart = 0;
    size_t saved = 0;
};
BusState Bus() { return {static_cast<bool>(Msg::instance), Msg::CustomStart.size(), Msg::savedMessages.size()}; }

struct SessionRecord {
    std::vector<std::string> changedAtStart;  // SessionState::Changed() right after the session started
    BusState busAtStart;
    bool playerAtStart = false, gameManagerAtStart = false;
    std::vector<std::string> messages;  // "frame type fields" of every delivered message
    bool won = false;                   // a Game_GameEnded with success
    bool playerDuringPlay = false;
};

// One session as heft run plays a script: seed 0 (the generator's declared state, so a
// clean start differs from the declared values in nothing), settings in memory.
SessionRecord PlaySession(const RunScript& script) {
    SessionRecord r;
    Options o;
    o.command = "run";
    o.level = 1;
    SessionOptions so;
    so.headless = true;
    so.persistPrefs = false;
    so.seed = 0;
    so.prefs = script.prefs;
    PlayerPrefs::Reset();  // saved data: a fresh run keeps its settings in memory
    int frame = 0, starts = 0, stopAt = script.frames;  // outlive the session's message log
    GameSession session(o, so);
    r.changedAtStart = SessionState::Changed();
    r.busAtStart = Bus();
    r.playerAtStart = static_cast<bool>(Player::instance);
    r.gameManagerAtStart = static_cast<bool>(GameManager::instance);

    Screen::SetDrawableSize(script.width, script.height);
    SetMessageLogger([&](std::string_view type, std::string_view fields) {
        r.messages.push_back(std::to_string(frame) + " " + std::string(type) + " " + std::string(fields));
        if (type == "Game_GameEnded" && fields.find("\"success\":true") != std::string_view::npos) r.won = true;
        if (type == "Game_GameStarted" && ++starts == 2) stopAt = frame + 30;
    });
    Engine engine;
    InputSystem& input = InstallHeadlessFrontEnd(engine);
    session.Install(engine);
    std::string error;
    EXPECT_TRUE(session.LoadFirstScene(engine, error)) << error;
    size_t next = 0;
    for (frame = 0; frame < stopAt; ++frame) {
        while (next < script.input.size() && script.input[next].frame <= frame) FeedScriptInput(script.input[next++], input);
        engine.Step(script.dt);
        if (Player::instance) r.playerDuringPlay = true;
    }
    engine.Quit();
    return r;
}

class SessionResetTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetEchoToStderr(false);
        SessionState::Reset();  // as the process starts
        std::string error;
        ASSERT_TRUE(LoadRunScript(std::string(HEFT_SOURCE_DIR) + "/tests/scripts/win_and_restart.json", script, error))
            << error;
    }
    void TearDown() override { PlayerPrefs::Reset(); }
    RunScript script;
};

TEST_F(SessionResetTest, ASecondSessionStartsCleanAndPlaysAsAFreshOne) {
    const SessionRecord first = PlaySession(script);
    ASSERT_TRUE(first.won) << "the first session wins level 1";
    ASSERT_TRUE(first.playerDuringPlay);
    EXPECT_TRUE(first.changedAtStart.empty());

    // The end of the session already put everything back.
    EXPECT_EQ(SessionState::Changed(), std::vector<std::string>{});
    EXPECT_FALSE(Msg::instance);
    EXPECT_FALSE(Player::instance);

    // What reaches the statics between two sessions (a message sent with no bus, a sound
    // timer) is gone when the next starts.
    Msg::QueueMsg(Msg::GetMessage("Game_StartGame"));
    GlassWall::audioTimer = 5.0f;
    ASSERT_FALSE(SessionState::Changed().empty());

    const SessionRecord second = PlaySession(script);
    EXPECT_EQ(second.changedAtStart, std::vector<std::string>{}) << "left over from the first session";
    EXPECT_FALSE(second.busAtStart.instance);
    EXPECT_EQ(second.busAtStart.customStart, 0u) << "bus handlers of the first session";
    EXPECT_EQ(second.busAtStart.saved, 0u) << "saved messages of the first session";
    EXPECT_FALSE(second.playerAtStart);
    EXPECT_FALSE(second.gameManagerAtStart);
    EXPECT_TRUE(second.won);
    EXPECT_EQ(second.messages, first.messages) << "the second session plays as the first, which ran from a fresh state";
}

}  // namespace
}  // namespace heft::app
