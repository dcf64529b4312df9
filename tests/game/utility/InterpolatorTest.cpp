/*
 * Checks blends of floats, vectors, colours and rotations that follow a timer, and two components
 * that play such blends on a transform. Start sets the ends and launches the timer, and GetValue
 * works out the value from the time passed since then. Completion happens inside that read: the
 * first read at or past the end runs the callback, so waiting alone triggers nothing. A callback
 * may therefore change or restart the very blend being read, and several tests hold the blends to
 * a correct value in that case. The component tests only step the world, since the components do
 * the reading themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/Time.h"
#include "game/utility/ColorLerp.h"
#include "game/utility/FloatLerp.h"
#include "game/utility/LocalScaleLerp.h"
#include "game/utility/QuaternionLerp.h"
#include "game/utility/RotationLerp.h"
#include "game/utility/Vector3Lerp.h"
#include "tests/support/TestWorld.h"

namespace heft {
namespace {

// Frames of 1/100 s so quarter seconds land on whole frames.
constexpr float kDt = 0.01f;

class InterpolatorTest : public test::TestWorld {
protected:
    // Adding a half before the cut to int rounds to the nearest frame, so a quotient such as
    // 24.999 still gives 25 steps.
    void Wait(float seconds) { Step(static_cast<int>(seconds / kDt + 0.5f), kDt); }
};

TEST_F(InterpolatorTest, FloatLerpFromTwoToFourOverOneSecond) {
    FloatLerp lerp;
    lerp.SetDuration(1.0f);
    int calls = 0;
    lerp.Start(2.0f, 4.0f, [&calls] { ++calls; });
    EXPECT_FLOAT_EQ(lerp.GetValue(), 2.0f);
    Wait(0.25f);
    // Two plus 0.15625 of the distance 2 makes 2.3125.
    EXPECT_NEAR(lerp.GetValue(), 2.3125f, 1e-4f);  // smoothstep(0.25) = 0.15625
    Wait(0.25f);
    EXPECT_NEAR(lerp.GetValue(), 3.0f, 1e-4f);
    EXPECT_EQ(calls, 0);
    Wait(0.5f);
    EXPECT_FLOAT_EQ(lerp.GetValue(), 4.0f);
    EXPECT_EQ(calls, 1);
    // Every read after the end completes again.
    Wait(0.5f);
    EXPECT_FLOAT_EQ(lerp.GetValue(), 4.0f);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(lerp.Timer.IsFinished());
    // Elapsed time stops at the duration, although 1.5 s have passed since the start.
    EXPECT_FLOAT_EQ(lerp.Timer.ElapsedTime(), 1.0f);
}

TEST_F(InterpolatorTest, StartWithValuesKeepsTheEarlierCallback) {
    FloatLerp lerp;
    lerp.SetDuration(0.5f);
    std::string log;
    lerp.Start([&log] { log += "done;"; });
    // This overload gets no callback and must leave the stored one alone, so the read past 0.5 s
    // still logs once.
    lerp.Start(10.0f, 20.0f);
    Wait(0.6f);
    EXPECT_FLOAT_EQ(lerp.GetValue(), 20.0f);
    EXPECT_EQ(log, "done;");
}

TEST_F(InterpolatorTest, UnscaledTimerRunsWhileTimeIsFrozen) {
    FloatLerp scaled, unscaled;
    unscaled.Timer.UnScaledTime = true;
    scaled.Start(0.0f, 1.0f);
    unscaled.Start(0.0f, 1.0f);
    Time::SetTimeScale(0.0f);
    Wait(0.5f);
    EXPECT_FLOAT_EQ(scaled.GetValue(), 0.0f);
    // No duration is set, so reaching the halfway value after 0.5 s also fixes the default
    // duration at 1 s.
    EXPECT_NEAR(unscaled.GetValue(), 0.5f, 1e-4f);
    // The time scale is static state, so it is put back to normal before the test ends.
    Time::SetTimeScale(1.0f);
}

TEST_F(InterpolatorTest, TimerEdgeCases) {
    LerpTimer reversed;
    reversed.from = 1.0f;
    reversed.to = 0.0f;
    int calls = 0;
    reversed.Start([&calls] { ++calls; });
    Wait(2.0f);
    EXPECT_FLOAT_EQ(reversed.Value(), 1.0f);  // held at `from`, never completes
    EXPECT_EQ(calls, 0);

    LerpTimer zero(0.0f);
    zero.Start();
    EXPECT_FLOAT_EQ(zero.Value(), 1.0f);  // no division by zero

    LerpTimer idle;
    // A timer that was never started reads as 0 elapsed.
    EXPECT_EQ(idle.ElapsedTime(), 0.0f);
    LerpTimer copy;
    copy.UnScaledTime = true;
    LerpTimer source(3.0f);
    source.from = 2.0f;
    source.to = 5.0f;
    // Copy takes the duration and the range but leaves the choice of clock with the target: the
    // source runs on scaled time, yet the flag stays true.
    copy.Copy(source);
    EXPECT_EQ(copy.duration, 3.0f);
    EXPECT_EQ(copy.from, 2.0f);
    EXPECT_EQ(copy.to, 5.0f);
    EXPECT_TRUE(copy.UnScaledTime);
}

TEST_F(InterpolatorTest, CallbackMayRestartItsTimer) {
    FloatLerp lerp;
    lerp.SetDuration(0.2f);
    int laps = 0;
    struct Loop {
        FloatLerp* l;
        int* laps;
        void operator()() const {
            ++*laps;
            // Hands the timer a new callback while the old one is still running, so the timer must
            // cope with being rewritten from inside its own completion.
            l->Start(*this);
        }
    };
    lerp.Start(0.0f, 1.0f, Loop{&lerp, &laps});
    // Reads in each frame, because a lap ends only when the value is read. A lap takes 20 frames,
    // so five end by frame 100; even at 21 frames each they fit into 110, while a sixth does not.
    for (int i = 0; i < 110; ++i) {
        Step(1, kDt);
        lerp.GetValue();
    }
    EXPECT_EQ(laps, 5);
}

// A swing that reverses itself from its completion callback (a LerpBlendValue, a UI
// member that goes back): the frame that completes shows the end reached, never the next
// run's end. Returns the largest change between two frames as a share of the swing.
template <class Lerp, class Value, class Distance>
float LargestStepOfASelfReversingSwing(Lerp& lerp, Value a, Value b, Distance distance, const std::function<void()>& step) {
    // Equals 20 frames when the step is 0.01 s long, so the 100 steps below cover about five
    // swings.
    lerp.Timer.duration = 0.2f;
    struct Reverse {
        Lerp* l;
        void operator()() const {
            // Runs in the middle of GetValue. A blend that read its ends only after the callback
            // would apply the finished factor 1 to the swapped ends and return the opposite end
            // for one frame.
            std::swap(l->From, l->To);
            l->Start(*this);
        }
    };
    lerp.From = a;
    lerp.To = b;
    lerp.Start(Reverse{&lerp});
    Value last = lerp.GetValue();
    float largest = 0.0f;
    for (int i = 0; i < 100; ++i) {
        step();
        const Value v = lerp.GetValue();
        // Dividing by the full distance lets one limit serve all value types. The two ends must
        // differ, or this divides by zero.
        largest = std::max(largest, distance(last, v) / distance(a, b));
        last = v;
    }
    return largest;
}

TEST_F(InterpolatorTest, ASwingReversedByItsCallbackNeverJumpsToTheNextEnd) {
    // Waiting for one frame's time makes exactly one step.
    const std::function<void()> frame = [this] { Wait(kDt); };
    auto floats = [](float x, float y) { return std::abs(x - y); };
    auto vectors = [](Vector3 x, Vector3 y) { return Vector3::Distance(x, y); };
    // Sums the three colour channels, so black to white measures 3; alpha is left out.
    auto colours = [](Color x, Color y) { return std::abs(x.r - y.r) + std::abs(x.g - y.g) + std::abs(x.b - y.b); };
    auto angles = [](Quaternion x, Quaternion y) { return Quaternion::Angle(x, y); };
    // Smoothstep over 20 frames moves at most 7.5 % of the swing in one frame.
    const float kMaxStep = 0.1f;
    {
        SCOPED_TRACE("FloatLerp");
        FloatLerp l;
        EXPECT_LT(LargestStepOfASelfReversingSwing(l, 0.0f, 1.0f, floats, frame), kMaxStep);
    }
    {
        SCOPED_TRACE("ThreeFloatLerp");
        ThreeFloatLerp l;
        // A middle point halfway between the ends turns the quadratic into a straight line, so the
        // smoothstep limit holds here too.
        l.Middle = 0.5f;
        EXPECT_LT(LargestStepOfASelfReversingSwing(l, 0.0f, 1.0f, floats, frame), kMaxStep);
    }
    {
        SCOPED_TRACE("FourFloatLerp");
        FourFloatLerp l;
        // Inner points at one third and two thirds do the same for the cubic.
        l.Middle1 = 1.0f / 3.0f;
        l.Middle2 = 2.0f / 3.0f;
        EXPECT_LT(LargestStepOfASelfReversingSwing(l, 0.0f, 1.0f, floats, frame), kMaxStep);
    }
    {
        SCOPED_TRACE("TwoVector3Lerp");
        TwoVector3Lerp l;
        EXPECT_LT(LargestStepOfASelfReversingSwing(l, Vector3(0, 0, 0), Vector3(0, 2, 0), vectors, frame), kMaxStep);
    }
    {
        SCOPED_TRACE("ThreeVector3Lerp");
        ThreeVector3Lerp l;
        l.Middle = Vector3(0, 1, 0);
        EXPECT_LT(LargestStepOfASelfReversingSwing(l, Vector3(0, 0, 0), Vector3(0, 2, 0), vectors, frame), kMaxStep);
    }
    {
        SCOPED_TRACE("FourVector3Lerp");
        FourVector3Lerp l;
        // Thirds of the distance 2, which again keep the path evenly paced.
        l.Middle1 = Vector3(0, 2.0f / 3.0f, 0);
        l.Middle2 = Vector3(0, 4.0f / 3.0f, 0);
        EXPECT_LT(LargestStepOfASelfReversingSwing(l, Vector3(0, 0, 0), Vector3(0, 2, 0), vectors, frame), kMaxStep);
    }
    {
        SCOPED_TRACE("ColorLerp");
        ColorLerp l;
        EXPECT_LT(LargestStepOfASelfReversingSwing(l, Color::black(), Color::white(), colours, frame), kMaxStep);
    }
    {
        SCOPED_TRACE("QuaternionLerp");
        QuaternionLerp l;
        EXPECT_LT(LargestStepOfASelfReversingSwing(l, Quaternion::identity(), Quaternion::Euler(0, 90, 0), angles, frame),
                  kMaxStep);
    }
}

// Passes the factor in by hand, so no world or clock is needed. Two-point blends stop at their
// ends, while the quadratic carries on past them.
TEST(Blends, ExplicitFactorsClampOrFollowOvershoot) {
    FloatLerp two;
    two.SetValues(2, 4);
    ThreeFloatLerp three;
    three.SetValues(0, 2, 0);
    FourFloatLerp four;
    four.SetValues(0, 1, 2, 3);
    TwoVector3Lerp twoV;
    twoV.SetValues({0, 0, 0}, {2, 4, 6});
    ThreeVector3Lerp threeV;
    threeV.SetValues({0, 0, 0}, {0, 2, 0}, {2, 0, 0});
    FourVector3Lerp fourV;
    fourV.SetValues({0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {4, 0, 8});
    ColorLerp color;
    color.SetValues(Color(0, 0, 0, 0), Color(1, 1, 1, 1));
    struct Case { const char* name; float got, expected; };
    // The inner points pull the curve without lying on it: for 0, 2, 0 the half gives 2 * 0.5 *
    // 0.5 * 2 = 1, not 2. With four points the weights at half are 1, 3, 3 and 1 eighths, so x is
    // 13 / 8 and z is 8 / 8.
    const Case cases[] = {
        {"float clamps above", two.GetValue(1.5f), 4.0f},
        {"float clamps below", two.GetValue(-1.0f), 2.0f},
        {"quadratic peak", three.GetValue(0.5f), 1.0f},
        {"quadratic overshoot", three.GetValue(1.5f), -3.0f},  // 2 * 1.5 * (1 - 1.5) * 2
        {"cubic half", four.GetValue(0.5f), 1.5f},
        {"vector clamps", twoV.GetValue(2.0f).z, 6.0f},
        {"vector quadratic", threeV.GetValue(0.5f).y, 1.0f},
        {"four points at half", fourV.GetValue(0.5f).x, (0 + 3 * 1 + 3 * 2 + 4) / 8.0f},
        {"four points at half z", fourV.GetValue(0.5f).z, 1.0f},
        {"colour clamps", color.GetValue(3.0f).a, 1.0f},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.got, c.expected, 1e-5f) << c.name;
}

TEST_F(InterpolatorTest, CurveOvershootIsClampedOnlyByTwoPointBlends) {
    // Peaks at 1.5 halfway through, which is where both blends are read after 0.5 s of their
    // default 1 s.
    AnimationCurve overshoot({Keyframe(0, 0), Keyframe(0.5f, 1.5f), Keyframe(1, 1)});
    FloatLerp two;
    two.Curve = overshoot;
    ThreeFloatLerp three;
    three.Curve = overshoot;
    two.Start(0.0f, 10.0f);
    three.Start(0.0f, 5.0f, 10.0f);
    Wait(0.5f);
    EXPECT_FLOAT_EQ(two.GetValue(), 10.0f);
    // The three-point blend follows the curve's 1.5 past its end: with 0, 5, 10 that is -7.5 +
    // 22.5 = 15.
    EXPECT_NEAR(three.GetValue(), three.GetValue(1.5f), 1e-3f);
    EXPECT_NEAR(two.GetValueUsingCurve(0.5f), 10.0f, 1e-5f);
}

TEST_F(InterpolatorTest, QuaternionAndColourFollowTheTimer) {
    QuaternionLerp q;
    q.Start(Quaternion::identity(), Quaternion::Euler(0, 90, 0));
    ColorLerp c;
    c.Start(Color::black(), Color::white());
    Wait(0.5f);
    EXPECT_NEAR(Quaternion::Angle(q.GetValue(), Quaternion::Euler(0, 45, 0)), 0.0f, 0.05f);
    EXPECT_NEAR(c.GetValue().r, 0.5f, 1e-4f);
    EXPECT_NEAR(c.GetTimerValue(), 0.5f, 1e-4f);
    FourVector3Lerp a, b;
    b.SetValues({1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0});
    b.Timer.duration = 7.0f;
    // The copy brings over the timer's duration and the points; factor 1 then gives the last
    // point.
    a.Copy(b);
    EXPECT_EQ(a.Timer.duration, 7.0f);
    EXPECT_EQ(a.GetValue(1.0f), Vector3(4, 0, 0));
}

TEST_F(InterpolatorTest, LocalScalePulsesUpAndDown) {
    auto* pulse = Make("Pulse")->AddComponent<LocalScaleLerp>();
    pulse->goUp.SetValues({1, 1, 1}, {2, 2, 2});
    pulse->goUp.Timer.duration = 0.5f;
    pulse->goDown.SetValues({2, 2, 2}, {1, 1, 1});
    pulse->goDown.Timer.duration = 0.5f;
    pulse->goDownWhenFinished = true;
    pulse->StartLerp();
    // Nothing here reads the blend: the component moves the scale itself as the frames pass.
    Wait(0.25f);
    EXPECT_NEAR(pulse->transform()->localScale().x, 1.5f, 1e-3f);
    Wait(0.25f);  // the top, give or take a frame of the way down
    // One frame into the way down is smoothstep(0.02), about 0.0012 below the top, so the
    // tolerance leaves room for it.
    EXPECT_NEAR(pulse->transform()->localScale().x, 2.0f, 5e-3f);
    Wait(0.5f);
    EXPECT_NEAR(pulse->transform()->localScale().x, 1.0f, 1e-3f);
    EXPECT_FALSE(pulse->IsActivated());
    pulse->Loop = true;
    pulse->StartLerp();
    // A full pulse takes 1 s, so without looping it would have stopped by now, as it did above.
    Wait(1.3f);
    EXPECT_TRUE(pulse->IsActivated());
}

TEST_F(InterpolatorTest, RotationLerpReturnsAndRunsCallbacksInOrder) {
    auto* rot = Make("Rot")->AddComponent<RotationLerp>();
    rot->startLerp.SetValues(Quaternion::identity(), Quaternion::Euler(0, 90, 0));
    rot->startLerp.Timer.duration = 0.5f;
    rot->returnLerp.SetValues(Quaternion::Euler(0, 90, 0), Quaternion::identity());
    rot->returnLerp.Timer.duration = 0.5f;
    rot->Return = true;
    std::string log;
    // The second callback runs at the turning point and the first only after the way back, so the
    // log has them in the reverse of the argument order.
    rot->Activate([&log] { log += "finished;"; }, [&log] { log += "turned;"; });
    rot->Activate();  // ignored while running
    Wait(0.6f);
    EXPECT_EQ(log, "turned;");
    Wait(0.15f);  // half way back
    // Around the middle the rotation moves about 2.7 degrees per frame, so 10 degrees allow for a
    // slip of three frames.
    EXPECT_NEAR(Quaternion::Angle(rot->transform()->rotation(), Quaternion::identity()), 45.0f, 10.0f);
    // Now 1.2 s in all, past the two halves of 0.5 s each.
    Wait(0.45f);
    EXPECT_EQ(log, "turned;finished;");
    EXPECT_FALSE(rot->IsActivated());
    EXPECT_LT(Quaternion::Angle(rot->transform()->rotation(), Quaternion::identity()), 0.01f);
}

}  // namespace
}  // namespace heft
