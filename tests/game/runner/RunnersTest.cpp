#include <gtest/gtest.h>

#include "game/core/GameMessages.h"
#include "game/runner/GamePlayRunner.h"
#include "tests/game/runner/RunnerFixture.h"

namespace heft::test {
namespace {

class RunnersTest : public RunnerWorld {
protected:
    PathManager* Track(float length) {
        PathManager* m = Manager(Spawner({Section("Straight", StraightPoints(length))}, 1));
        Step();
        return m;
    }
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
    StepSeconds(24.5f, 0.02f);
    EXPECT_NEAR(runner->DistanceTravelled(), 98, 0.1f);
    StepSeconds(0.5f, 0.02f);
    EXPECT_NEAR(runner->DistanceTravelled(), 100, 0.1f);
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
        TearDown();
        SetUp();
        Track(50);
        auto* runner = MakeRunner<GamePlayRunner>(2, c.type);
        StepSeconds(1);
        EXPECT_EQ(runner->DistanceTravelled(), 0.0f);
        EXPECT_LT(runner->transform()->position().magnitude(), 1e-4f);  // stands at the start
        Msg::Queue<Game_GameStarted>(1);
        Step();
        StepSeconds(2);
        EXPECT_TRUE(runner->gameStarted);
        EXPECT_NEAR(runner->DistanceTravelled(), 4, 0.1f);
        EXPECT_NEAR(runner->transform()->position().z, runner->DistanceTravelled(), 1e-3f);
    }
}

TEST_F(RunnersTest, ATurningTrackTurnsTheRunner) {
    PathManager* m = Manager(Spawner({Section("Right", TurnPoints(90, 10))}, 1));
    Step();
    auto* runner = MakeRunner<TestRunner>(100);
    Step(10);
    EXPECT_NEAR(runner->DistanceTravelled(), m->GetMaxDistanceOnPath(), 1e-4f);
    EXPECT_LT(Vector3::Distance(runner->transform()->forward(), Vector3::right()), 1e-2f);
}

}  // namespace
}  // namespace heft::test
