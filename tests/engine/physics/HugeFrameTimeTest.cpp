// A frame after a long pause (the app resumed, a debugger let go) reports a huge real
// time. The frame delta holds at maximumDeltaTime: physics takes a bounded number of steps
// and stays finite, every behaviour still gets its Update, and delayed calls wait their time.
#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace heft::test {
namespace {

class Ticks final : public Behaviour {
public:
    int updates = 0, fixedUpdates = 0, delayed = 0;
    void Start() override { Invoke(&Ticks::Later, 5.0f); }
    void Update() override { ++updates; }
    void FixedUpdate() override { ++fixedUpdates; }
    void Later() { ++delayed; }
};

using HugeFrameTimeTest = PhysicsTest;

TEST_F(HugeFrameTimeTest, TheMaximumFrameDeltaHoldsForAnyRealFrameTime) {
    const float kInf = std::numeric_limits<float>::infinity();
    const float kNaN = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        float realDelta;
        float delta;  // the frame's delta
    } cases[] = {
        {"an hour", 3600.0f, 1.0f / 3.0f},
        {"a year", 3.15e7f, 1.0f / 3.0f},
        {"infinite", kInf, 1.0f / 3.0f},
        {"not a number", kNaN, 0.0f},
        {"negative", -5.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* ground = Ground();
        GameObject* box = DynamicBox("Box", {0, 2, 0});
        auto* ticks = Make("Ticks")->AddComponent<Ticks>();
        Steps(5);  // started, falling
        const Vector3 before = box->transform()->position();
        const int fixedBefore = ticks->fixedUpdates;
        const float timeBefore = Time::time();
        engine->Step(c.realDelta);
        EXPECT_FLOAT_EQ(Time::deltaTime(), c.delta);
        EXPECT_NEAR(Time::time() - timeBefore, c.delta, 1e-5f);
        EXPECT_TRUE(std::isfinite(Time::realtimeSinceStartup()));
        EXPECT_EQ(ticks->updates, 6) << "the frame's logic ran once";
        EXPECT_LE(ticks->fixedUpdates - fixedBefore, 17) << "at most maximumDeltaTime of 0.02 s steps";
        EXPECT_EQ(ticks->delayed, 0) << "a 5 s delay is not skipped past";
        const Vector3 after = box->transform()->position();
        EXPECT_TRUE(std::isfinite(after.x) && std::isfinite(after.y) && std::isfinite(after.z));
        EXPECT_LE(Vector3::Distance(before, after), 1.0f) << "a third of a second of falling, not an hour";
        Steps(120);
        EXPECT_NEAR(box->transform()->position().y, 0.5f, 0.05f) << "it lands and rests on the ground";
        Object::DestroyImmediate(box);
        Object::DestroyImmediate(ground);
        Object::DestroyImmediate(ticks->gameObject());
        Steps(1);
    }
}

}  // namespace
}  // namespace heft::test
