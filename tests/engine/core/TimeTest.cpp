// Fixed steps, time scale, delayed calls and coroutines on the frame clock.
#include "engine/core/Behaviour.h"
#include "tests/support/TestWorld.h"

namespace heft::test {
namespace {

// Plain counters tell how often the clock called in, and the log tells in which order coroutines
// got past their waits: an entry after a co_await appears only once that wait has ended.
class Counter : public Behaviour {
public:
    int fixed = 0, updates = 0, fired = 0, repeated = 0;
    std::vector<std::string> log;
    void FixedUpdate() override { ++fixed; }
    void Update() override { ++updates; }
    void Fire() { ++fired; }
    void Tick() { ++repeated; }

    Coroutine Scaled(float seconds) {
        co_await WaitForSeconds(seconds);
        log.push_back("scaled");
    }
    Coroutine Realtime(float seconds) {
        co_await WaitForSecondsRealtime(seconds);
        log.push_back("realtime");
    }
    Coroutine Frames() {
        log.push_back("f0");
        co_await NextFrame();
        log.push_back("f1");
        co_await NextFrame();
        log.push_back("f2");
    }
    Coroutine Inner() {
        log.push_back("inner-start");
        co_await NextFrame();
        log.push_back("inner-end");
    }
    Coroutine Outer() {
        log.push_back("outer-start");
        co_await Inner();
        log.push_back("outer-end");
    }
    bool flag = false;
    Coroutine UntilFlag() {
        // flag is read through this at each check, so a test can set it while the coroutine waits.
        co_await WaitUntil([this] { return flag; });
        log.push_back("until");
    }
    Coroutine Fixed() {
        co_await WaitForFixedUpdate();
        log.push_back(Time::inFixedTimeStep() ? "in-step" : "after-step");
    }
    Coroutine EndOfFrame() {
        co_await WaitForEndOfFrame();
        log.push_back("end-of-frame");
    }
};

class TimeTest : public TestWorld {
protected:
    Counter* c = nullptr;
    void SetUp() override {
        TestWorld::SetUp();
        c = Make("c")->AddComponent<Counter>();
    }
};

// 60 frames of 1/60 s make 1 s, or 1 / 0.02 = 50 steps; 600 more bring the total to 11 s and 550
// steps, where drift from rounding would show.
TEST_F(TimeTest, FiftyFixedStepsPerSimulatedSecondAtSixtyFps) {
    Step(60);
    EXPECT_EQ(c->fixed, 50);
    EXPECT_EQ(c->updates, 60);
    Step(600);
    EXPECT_EQ(c->fixed, 550);
    EXPECT_NEAR(Time::time(), 11.0f, 1e-3f);
    EXPECT_NEAR(Time::fixedTime(), 11.0f, 1e-3f);
}

// The 2 s frame is cut to 1/3 s before steps are counted: 0.3333 / 0.02 = 16.67, so 16 whole steps
// run instead of 100.
TEST_F(TimeTest, LongFrameIsCappedByMaximumDeltaTime) {
    Step(1, 2.0f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 3.0f);
    EXPECT_EQ(c->fixed, 16);  // 0.333 s of 0.02 s steps
}

TEST_F(TimeTest, ZeroFixedStepIsRaised) {
    Time::SetFixedDeltaTime(0.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.0001f);
}

TEST_F(TimeTest, TimeScaleZeroStopsFixedStepsAndScaledWaitsButNotRealtime) {
    Step();
    c->Invoke(&Counter::Fire, 0.1f);
    c->StartCoroutine(c->Scaled(0.1f));
    c->StartCoroutine(c->Realtime(0.1f));
    int fixedBefore = c->fixed;
    Time::SetTimeScale(0.0f);
    // 60 frames are 1 s of real time, well past the 0.1 s waits, so only the time scale can be
    // holding the other two back. With the one frame before, Update has run 61 times.
    Step(60);
    EXPECT_EQ(c->fixed, fixedBefore);
    EXPECT_EQ(c->fired, 0);
    EXPECT_EQ(c->log, std::vector<std::string>{"realtime"});
    EXPECT_EQ(c->updates, 61) << "Update still runs";
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.0f);
    Time::SetTimeScale(1.0f);
    Step(10);
    EXPECT_EQ(c->fired, 1);
    EXPECT_EQ(c->log, (std::vector<std::string>{"realtime", "scaled"}));
}

// A zero delay still goes through the queue, so the caller finishes its own work before Fire runs.
TEST_F(TimeTest, InvokeZeroRunsInTheNextPassNotInsideTheCaller) {
    c->Invoke(&Counter::Fire, 0.0f);
    EXPECT_EQ(c->fired, 0);
    EXPECT_TRUE(c->IsInvoking(&Counter::Fire));
    Step();
    EXPECT_EQ(c->fired, 1);
    EXPECT_FALSE(c->IsInvoking());
}

TEST_F(TimeTest, InvokeRepeatingAndCancelByMethod) {
    c->InvokeRepeating(&Counter::Tick, 0.1f, 0.1f);
    c->Invoke(&Counter::Fire, 10.0f);
    // Calls fall due at 0.1, 0.2, 0.3, 0.4 and 0.5 s. Stopping halfway to the next one keeps the
    // count at 5 even if frame times round a little.
    StepSeconds(0.55f);
    EXPECT_EQ(c->repeated, 5);
    c->CancelInvoke(&Counter::Tick);
    EXPECT_TRUE(c->IsInvoking(&Counter::Fire));
    EXPECT_FALSE(c->IsInvoking(&Counter::Tick));
    StepSeconds(0.5f);
    EXPECT_EQ(c->repeated, 5);
}

TEST_F(TimeTest, DelayedCallsSurviveDisableButNotDestroy) {
    c->Invoke(&Counter::Fire, 0.1f);
    c->SetEnabled(false);
    StepSeconds(0.2f);
    EXPECT_EQ(c->fired, 1) << "a disabled behaviour still receives its delayed calls";
    c->SetEnabled(true);
    c->Invoke(&Counter::Fire, 0.1f);
    // The flag lives in the test, not in the component, because c must not be read once the
    // destroy has been carried out.
    bool lambdaRan = false;
    c->Invoke([&lambdaRan] { lambdaRan = true; }, 0.1f);
    Object::Destroy(c->gameObject());
    StepSeconds(0.5f);  // the method call would touch freed memory (the sanitizer build catches it)
    EXPECT_FALSE(lambdaRan);
    EXPECT_EQ(engine->activeScene()->objectCount(), 0u);
}

TEST_F(TimeTest, CoroutineFramesAndNesting) {
    c->StartCoroutine(c->Frames());
    EXPECT_EQ(c->log, std::vector<std::string>{"f0"}) << "runs to its first wait at once";
    Step();
    Step();
    EXPECT_EQ(c->log, (std::vector<std::string>{"f0", "f1", "f2"}));
    c->log.clear();
    c->StartCoroutine(c->Outer());
    EXPECT_EQ(c->log, (std::vector<std::string>{"outer-start", "inner-start"}));
    // One frame is enough for both levels: Inner resumes and ends, and Outer goes on at once,
    // having no wait of its own left.
    Step();
    EXPECT_EQ(c->log, (std::vector<std::string>{"outer-start", "inner-start", "inner-end", "outer-end"}));
    EXPECT_EQ(engine->runningCoroutines(), 0u);
}

TEST_F(TimeTest, WaitUntilFixedUpdateAndEndOfFrame) {
    c->StartCoroutine(c->UntilFlag());
    Step(3);
    EXPECT_TRUE(c->log.empty());
    c->flag = true;
    Step();
    EXPECT_EQ(c->log, std::vector<std::string>{"until"});
    c->log.clear();
    c->StartCoroutine(c->EndOfFrame());
    c->StartCoroutine(c->Fixed());
    // A 0.0167 s frame is shorter than a 0.02 s step, so some frames have no step. Four frames
    // have passed (0.067 s); the fifth reaches 0.083 s and crosses 0.08 s, so Fixed resumes in it
    // before the end-of-frame wait, although it was started second.
    Step(2);
    EXPECT_EQ(c->log, (std::vector<std::string>{"after-step", "end-of-frame"}));
}

TEST_F(TimeTest, CoroutinesStopOnDisableAndDestroy) {
    c->StartCoroutine(c->Scaled(0.1f));
    CoroutineHandle h = c->StartCoroutine(c->Realtime(0.1f));
    EXPECT_EQ(engine->runningCoroutines(), 2u);
    c->StopCoroutine(h);
    EXPECT_EQ(engine->runningCoroutines(), 1u);
    // Disabling ends the coroutines the component still runs, unlike its delayed calls. The 0.3 s
    // that follow outlast the 0.1 s waits, so a survivor would have logged.
    c->SetEnabled(false);
    EXPECT_EQ(engine->runningCoroutines(), 0u);
    StepSeconds(0.3f);
    EXPECT_TRUE(c->log.empty());
    c->SetEnabled(true);
    c->StartCoroutine(c->Scaled(0.1f));
    Object::Destroy(c->gameObject());
    StepSeconds(0.3f);
    EXPECT_EQ(engine->runningCoroutines(), 0u);
}

TEST_F(TimeTest, StartCoroutineOnInactiveObjectWarns) {
    c->gameObject()->SetActive(false);
    EXPECT_FALSE(c->StartCoroutine(c->Frames()));
    EXPECT_TRUE(LogContains("inactive"));
}

}  // namespace
}  // namespace heft::test
