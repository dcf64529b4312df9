/*
 * Checks damped motion towards a target for floats, vectors and quaternions, and the conversion
 * between angular velocity and quaternion derivatives. The damping calls return the new value and
 * update the velocity or derivative passed in, so a caller must keep that variable and hand it
 * back on the next step. Single steps are compared with known numbers; longer runs check that the
 * motion settles. The edge cases cover zero time, tiny smoothing times and overshoot.
 */
#include <gtest/gtest.h>

#include "engine/math/Mathf.h"
#include "engine/math/QuaternionExtensions.h"
#include "engine/math/Vector3.h"

namespace heft {
namespace {

// velocity is the value before the step, expectedVelocity what the same variable must hold
// afterwards.
struct FloatCase {
    float current, target, velocity, smoothTime, dt;
    float expected, expectedVelocity;
};

// Expected values worked out by hand (in double precision) from the damping formula.
TEST(SmoothDamp, FloatMatchesHandComputedSteps) {
    // The row with a smoothing time of 1e-6 falls under the same floor of 0.0001, so it too stops
    // just short of the target.
    const FloatCase cases[] = {
        {0, 10, 0, 1, 0.1f, 0.1726341f, 3.275789f},
        {0, 10, 0, 0.3f, 1.0f / 60, 0.0559201f, 6.629387f},
        {5, -5, 2, 0.5f, 0.02f, 5.007456f, -1.255548f},   // still moving away at first
        {0, 10, 0, 0, 0.1f, 9.999989f, 0.2125487f},       // smoothing time raised to 0.0001
        {0, 1, 0, 1e-6f, 0.01f, 0.9998942f, 2.105927f},
        {1, 2, 30, 0.2f, 0.1f, 2, 0},                     // would pass the target: snaps, velocity 0
    };
    for (const auto& c : cases) {
        float v = c.velocity;
        float r = Mathf::SmoothDamp(c.current, c.target, v, c.smoothTime, c.dt);
        EXPECT_NEAR(r, c.expected, 2e-5f) << c.current << " -> " << c.target;
        EXPECT_NEAR(v, c.expectedVelocity, 2e-4f) << c.current << " -> " << c.target;
    }
}

TEST(SmoothDamp, FloatConvergesWithoutPassingTheTarget) {
    float x = 0, v = 0;
    // Ten simulated seconds are forty smoothing times, ample to settle. The bound is checked after
    // each step, so a brief overshoot would fail as well.
    for (int i = 0; i < 600; ++i) {
        x = Mathf::SmoothDamp(x, 3.0f, v, 0.25f, 1.0f / 60);
        ASSERT_LE(x, 3.0f);
    }
    EXPECT_NEAR(x, 3.0f, 1e-4f);
}

TEST(SmoothDamp, ZeroStepAtTheTargetLeavesAFiniteVelocity) {
    float v = -1.0f;
    float r = Mathf::SmoothDamp(2.0f, 2.0f, v, 0.3f, 0.0f);
    EXPECT_EQ(r, 2.0f);
    // With no time passed, a velocity taken as distance over time would be 0 / 0. The expected
    // result is exactly 0, and the old -1 is dropped.
    EXPECT_EQ(v, 0.0f);
}

TEST(SmoothDamp, VectorIsPerComponentLikeTheFloatForm) {
    Vector3 v{};
    // Y starts on its target while x and z travel in opposite directions, so mixed-up components
    // would show.
    Vector3 r = Vector3::SmoothDamp({0, 0, 5}, {10, 0, -5}, v, 1.0f, 0.1f);
    float vx = 0, vz = 0;
    float rx = Mathf::SmoothDamp(0, 10, vx, 1.0f, 0.1f);
    float rz = Mathf::SmoothDamp(5, -5, vz, 1.0f, 0.1f);
    EXPECT_FLOAT_EQ(r.x, rx);
    EXPECT_FLOAT_EQ(r.z, rz);
    EXPECT_FLOAT_EQ(v.x, vx);
    EXPECT_FLOAT_EQ(v.z, vz);
}

// The x numbers are those of the float case that snaps, so the distance of 100 in z is what
// prevents the snap in the first half.
TEST(SmoothDamp, VectorOvershootIsJudgedOnTheWholeVector) {
    // x alone would pass its target, but the step as a whole does not: no snap.
    Vector3 v{30, 0, 0};
    Vector3 r = Vector3::SmoothDamp({1, 0, 0}, {2, 0, 100}, v, 0.2f, 0.1f);
    EXPECT_GT(r.x, 2.0f);
    EXPECT_NE(v, Vector3::zero());
    // Passing along the direction of travel snaps to the target with zero velocity.
    Vector3 w{30, 0, 0};
    Vector3 s = Vector3::SmoothDamp({1, 0, 0}, {2, 0, 0}, w, 0.2f, 0.1f);
    EXPECT_EQ(s, Vector3(2, 0, 0));
    EXPECT_EQ(w.sqrMagnitude(), 0.0f);
}

// A quaternion and its negation describe the same rotation. The target's sign therefore has to be
// matched to the current value first; otherwise the components would be pulled through zero
// although there is nothing to turn.
TEST(QuaternionSmoothDamp, TowardsTheNegatedRotationStaysPut) {
    Quaternion q = Quaternion::Euler(20, 40, 10);
    Quaternion neg{-q.x, -q.y, -q.z, -q.w};
    Quaternion d{0, 0, 0, 0};
    Quaternion r = QuaternionExtensions::SmoothDamp(q, neg, d, 0.3f, 1.0f / 60);
    EXPECT_NEAR(r.x, q.x, 1e-6f);
    EXPECT_NEAR(r.y, q.y, 1e-6f);
    EXPECT_NEAR(r.z, q.z, 1e-6f);
    EXPECT_NEAR(r.w, q.w, 1e-6f);
}

TEST(QuaternionSmoothDamp, ConvergesAndKeepsTheDerivativeTangent) {
    Quaternion q = Quaternion::identity();
    // 170 degrees is close to the longest possible turn but still has one clear shorter way round.
    Quaternion target = Quaternion::Euler(0, 170, 0);
    Quaternion d{0, 0, 0, 0};
    for (int i = 0; i < 300; ++i) {
        q = QuaternionExtensions::SmoothDamp(q, target, d, 0.2f, 1.0f / 60);
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
        // A change that keeps unit length is perpendicular to the quaternion. Any part of the
        // derivative along q would carry into the next step and pull on its length.
        ASSERT_NEAR(Quaternion::Dot(q, d), 0.0f, 1e-5f);
    }
    EXPECT_LT(Quaternion::Angle(q, target), 0.1f);
    // No time passed: unchanged.
    Quaternion same = QuaternionExtensions::SmoothDamp(q, Quaternion::identity(), d, 0.2f, 0.0f);
    EXPECT_EQ(same.x, q.x);
    EXPECT_EQ(same.w, q.w);
}

TEST(QuaternionIntegrate, AngularVelocityTurnsAboutItsAxis) {
    Quaternion q = Quaternion::identity();
    Vector3 w{0, Mathf::PI / 2, 0};  // 90 degrees per second about up
    // A thousand steps of a millisecond make one second, so the quarter turn per second should end
    // at 90 degrees; the tolerance leaves room for error built up over the steps.
    for (int i = 0; i < 1000; ++i) q = QuaternionExtensions::IntegrateRotation(q, w, 0.001f);
    EXPECT_LT(Quaternion::Angle(q, Quaternion::AngleAxis(90, Vector3::up())), 0.2f);
    // Converting to a derivative and back at the same rotation must return the angular velocity,
    // with nothing leaking into x.
    Vector3 back = QuaternionExtensions::DerivToAngVel(q, QuaternionExtensions::AngVelToDeriv(q, w));
    EXPECT_NEAR(back.y, w.y, 1e-5f);
    EXPECT_NEAR(back.x, 0.0f, 1e-5f);
    EXPECT_EQ(QuaternionExtensions::IntegrateRotation(q, w, 0.0f).y, q.y);
}

}  // namespace
}  // namespace heft
