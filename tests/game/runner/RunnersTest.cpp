/*
 * Moves runners along spawned tracks in simulated time and checks distance, pose and the section
 * hooks. Each test first builds a track and steps once so the manager can lay it out, then adds a
 * runner and steps on. Messages are queued, so their effects show after a further step. The hook
 * test reads results from the journal shared with the bus fixture.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "game/core/GameMessages.h"
#include "game/runner/GamePlayRunner.h"
#include "tests/game/runner/RunnerFixture.h"

namespace heft::test {
namespace {

// Notes which hook each section message reached, with the section's name.
class HookRunner final : public GamePlayRunner {
public:
    // Must be set before a section message arrives, because Note uses it unchecked.
    Journal* journal = nullptr;

protected:
    // A message without a section is logged with "-" in place of the name.
    void Note(const char* hook, PathSection* s) { journal->Add(std::string(hook) + ":" + (s ? s->gameObject()->name() : "-")); }
    void OnPlayerEnteredSection(PathSection* s) override { Note("entered", s); }
    void OnPlayerFinishedEnteringSection(PathSection* s) override { Note("in", s); }
    void OnPlayerWillLeaveSection(PathSection* s) override { Note("leaving", s); }
    void OnPlayerExitSection(PathSection* s) override { Note("left", s); }
};

class RunnersTest : public RunnerWorld {
protected:
    // One straight section, so the path is as long as the argument. The step is needed because the
    // manager builds on its first frame.
    PathManager* Track(float length) {
        PathManager* m = Manager(Spawner({Section("Straight", StraightPoints(length))}, 1));
        Step();
        return m;
    }
    // Speed and update type are set right after creation, before the next step can move the
    // runner.
    template <class R>
    R* MakeRunner(float speed, UpdateType type = UpdateType::FixedUpdate) {
        auto* r = Make("Runner")->AddComponent<R>();
        r->speed = speed;
        r->updateType = type;
        return r;
    }
};

TEST_F(RunnersTest, SpeedFourCoversAHundredUnitsInTwentyFiveSecondsAndStaysAtTheEnd) {
    PathManager* m = Track(100);
    ASSERT_NEAR(m->GetMaxDistanceOnPath(), 100, 1e-3f);
    auto* runner = MakeRunner<TestRunner>(4);
    // 4 units a second for 24.5 s gives 98. The tolerance of 0.1 covers one step of 0.02 s, which
    // moves the runner 0.08.
    StepSeconds(24.5f, 0.02f);
    EXPECT_NEAR(runner->DistanceTravelled(), 98, 0.1f);
    StepSeconds(0.5f, 0.02f);
    EXPECT_NEAR(runner->DistanceTravelled(), 100, 0.1f);
    // Five more seconds would add 20 units, but the distance must hold at the path's end.
    StepSeconds(5, 0.02f);
    EXPECT_FLOAT_EQ(runner->DistanceTravelled(), m->GetMaxDistanceOnPath());
    EXPECT_LT(Vector3::Distance(runner->transform()->position(), m->lastPointOnPath()), 1e-3f);
    EXPECT_LT(Vector3::Distance(runner->transform()->forward(), Vector3::forward()), 1e-3f);
}

TEST_F(RunnersTest, AGamePlayRunnerWaitsForTheGameToStart) {
    struct Case {
        const char* name;
        UpdateType type;
    };
    for (Case c : {Case{"each physics step", UpdateType::FixedUpdate}, Case{"each frame", UpdateType::Update}}) {
        SCOPED_TRACE(c.name);
        // Both cases share one test body, so the world is rebuilt to start each with its own track
        // and an unstarted runner.
        TearDown();
        SetUp();
        Track(50);
        auto* runner = MakeRunner<GamePlayRunner>(2, c.type);
        StepSeconds(1);
        EXPECT_EQ(runner->DistanceTravelled(), 0.0f);
        EXPECT_LT(runner->transform()->position().magnitude(), 1e-4f);  // stands at the start
        // The waiting second must add no distance: the 4 units expected below are 2 a second over
        // the 2 seconds after the start.
        Msg::Queue<Game_GameStarted>(1);
        Step();
        StepSeconds(2);
        EXPECT_TRUE(runner->gameStarted);
        EXPECT_NEAR(runner->DistanceTravelled(), 4, 0.1f);
        EXPECT_NEAR(runner->transform()->position().z, runner->DistanceTravelled(), 1e-3f);
    }
}

TEST_F(RunnersTest, SectionMessagesReachTheHooksWithTheirSection) {
    PathManager* m = Track(20);
    auto* runner = Make("Runner")->AddComponent<HookRunner>();
    runner->journal = &journal;
    Step();
    PathSection* s = m->SpawnedSections()[0].Get();
    // Renames the spawned copy so the journal entries have a short, known name.
    s->gameObject()->SetName("S");
    GameObject* player = Make("Player");
    player->SetTag("Player");
    auto* body = player->AddComponent<BoxCollider>();
    // The handlers are called directly with the player's collider, so no physics overlap is
    // needed. The following step delivers all four messages in the order sent.
    s->PlayerEntered(*body);
    s->PlayerFinsihedEntering(*body);
    s->PlayerWillLeave(*body);
    s->PlayerLeft(*body);
    Step();
    EXPECT_EQ(journal.Joined(), "entered:S in:S leaving:S left:S");
}

TEST_F(RunnersTest, ATurningTrackTurnsTheRunner) {
    PathManager* m = Manager(Spawner({Section("Right", TurnPoints(90, 10))}, 1));
    Step();
    // The quarter arc of radius 10 is about 15.7 long, so speed 100 covers it in about 0.16 s. The
    // runner should then face +x.
    auto* runner = MakeRunner<TestRunner>(100);
    Step(10);
    EXPECT_NEAR(runner->DistanceTravelled(), m->GetMaxDistanceOnPath(), 1e-4f);
    EXPECT_LT(Vector3::Distance(runner->transform()->forward(), Vector3::right()), 1e-2f);
}

}  // namespace
}  // namespace heft::test
