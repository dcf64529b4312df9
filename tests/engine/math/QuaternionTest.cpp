/*
 * Pins down the rotation conventions of the math types: angles in degrees, a left-handed frame,
 * and Euler angles applied as roll, then pitch, then yaw. Rotations are mostly judged by what they
 * do to a vector or by the angle between two quaternions, since one rotation can be written in
 * several ways. Later tests cover vector helpers, scalar wrapping and easing, and the agreement
 * between matrices and quaternions. Inputs without a unique answer are included to keep the
 * fallbacks defined.
 */
#include <gtest/gtest.h>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"

namespace heft {
namespace {

// Compares component by component with an absolute tolerance, because rotated vectors carry
// rounding errors that exact equality would reject.
void ExpectVec(Vector3 a, Vector3 b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// Angles compared on the circle, so 359.99 and 0 agree.
void ExpectAngles(Vector3 a, Vector3 b, float tol) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(Mathf::DeltaAngle(a[i], b[i]), 0.0f, tol) << "axis " << i;
}

TEST(Euler, AppliesRollThenPitchThenYaw) {
    struct Case { Vector3 euler, v, expected; };
    // The last three rows fix the order. With (90, 90, 0), pitch sends forward down and yaw about
    // up leaves it there; yaw first would have turned it to the right, where pitch no longer moves
    // it.
    const Case cases[] = {
        {{0, 90, 0}, Vector3::forward(), Vector3::right()},   // yaw right turns forward to the right
        {{90, 0, 0}, Vector3::forward(), Vector3::down()},    // positive pitch looks down
        {{0, 0, 90}, Vector3::up(), Vector3::left()},         // positive roll tips up to the left
        {{90, 90, 0}, Vector3::forward(), Vector3::down()},   // pitch before yaw
        {{0, 90, 90}, Vector3::up(), Vector3::forward()},     // roll before yaw
        {{90, 0, 90}, Vector3::up(), Vector3::left()},        // roll before pitch
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        ExpectVec(Quaternion::Euler(c.euler) * c.v, c.expected);
    }
}

TEST(Euler, EulerAnglesRoundTrip) {
    struct Case { Vector3 in; Vector3 out; };  // out: the 0..360 form eulerAngles reports
    // Whole turns drop out: 720 + 30 comes back as 30 and -370 as 350. A negative pitch is
    // reported from the top of the range, so -89.5 reads 270.5. The rows at 89.5 degrees stay just
    // short of the pole, where yaw and roll can still be told apart.
    const Case cases[] = {
        {{0, 0, 0}, {0, 0, 0}},
        {{30, 45, 60}, {30, 45, 60}},
        {{-30, -45, -60}, {330, 315, 300}},
        {{10, 200, 350}, {10, 200, 350}},
        {{89.5f, 10, 20}, {89.5f, 10, 20}},
        {{-89.5f, 120, 5}, {270.5f, 120, 5}},
        {{45, 720 + 30, -360 - 10}, {45, 30, 350}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
        Quaternion q = Quaternion::Euler(c.in);
        Vector3 e = q.eulerAngles();
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            // The upper bound is strict, so a full turn has to be reported as 0.
            EXPECT_LT(e[i], 360.0f);
        }
        ExpectAngles(e, c.out, 0.05f);
        // The angles must also rebuild the rotation they were read from, which the comparison per
        // axis does not show by itself.
        EXPECT_LT(Quaternion::Angle(Quaternion::Euler(e), q), 0.05f);
    }
}

TEST(Euler, GimbalLockStillGivesTheSameRotation) {
    // With pitch at 90 or -90 degrees, yaw and roll turn about the same line, so the split between
    // them is not unique. Only the rebuilt rotation is compared, never the angles; 270 is the same
    // pitch as -90.
    const Vector3 cases[] = {{90, 30, 0}, {90, 10, 25}, {-90, 40, 15}, {270, 0, 80}};
    for (Vector3 in : cases) {
        Quaternion q = Quaternion::Euler(in);
        EXPECT_LT(Quaternion::Angle(Quaternion::Euler(q.eulerAngles()), q), 0.1f) << in.x << "," << in.y << "," << in.z;
    }
}

TEST(LookRotation, LooksAlongForwardInTheLeftHandedFrame) {
    struct Case { Vector3 forward, up, euler; };
    // Forward need not have unit length: (0, 1, 1) points 45 degrees up, which is a pitch of -45,
    // reported as 315. Positive roll tips up to the left, so an up vector to the right needs -90,
    // or 270.
    const Case cases[] = {
        {{0, 0, 1}, {0, 1, 0}, {0, 0, 0}},
        {{1, 0, 0}, {0, 1, 0}, {0, 90, 0}},
        {{0, 0, -1}, {0, 1, 0}, {0, 180, 0}},
        {{-1, 0, 0}, {0, 1, 0}, {0, 270, 0}},
        {{0, 1, 1}, {0, 1, 0}, {315, 0, 0}},   // looking up is negative pitch
        {{0, -1, 1}, {0, 1, 0}, {45, 0, 0}},
        {{0, 0, 1}, {1, 0, 0}, {0, 0, 270}},  // up tipped to the right
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.forward.x << "," << c.forward.y << "," << c.forward.z);
        Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        ExpectVec(q * Vector3::forward(), c.forward.normalized());
        // The up argument is only a hint and need not be perpendicular to forward, so the result
        // just has to lean towards it. For (0, 1, 1) the dot product is about 0.71, not 1.
        EXPECT_GE(Vector3::Dot(q * Vector3::up(), c.up), 0.0f);
        EXPECT_LT(Quaternion::Angle(q, Quaternion::Euler(c.euler)), 0.05f);
    }
    // Degenerate input: no NaN.
    Quaternion z = Quaternion::LookRotation(Vector3::zero());
    EXPECT_EQ(z, Quaternion::identity());
    // Only the forward direction is checked here, so the roll about it is left open.
    Quaternion straightUp = Quaternion::LookRotation(Vector3::up());
    ExpectVec(straightUp * Vector3::forward(), Vector3::up());
}

TEST(QuaternionOps, InverseFromToSlerpAndRotateTowards) {
    Quaternion q = Quaternion::Euler(20, 70, -15);
    EXPECT_EQ(q * Quaternion::Inverse(q), Quaternion::identity());
    ExpectVec(Quaternion::FromToRotation({1, 0, 0}, {0, 0, 1}) * Vector3(1, 0, 0), {0, 0, 1});
    // Opposite vectors have a zero cross product and therefore give no turning axis. Any
    // perpendicular axis will do, so only the mapped vector is checked.
    ExpectVec(Quaternion::FromToRotation({0, 1, 0}, {0, -1, 0}) * Vector3(0, 1, 0), {0, -1, 0});
    Quaternion a = Quaternion::identity(), b = Quaternion::AngleAxis(90, Vector3::up());
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, 0.5f)), 45.0f, 1e-3f);
    EXPECT_EQ(Quaternion::Slerp(a, b, 2.0f), b);  // clamped
    // The last argument is a limit in degrees: 30 of the 90 are covered here, while 120 is more
    // than the distance and lands exactly on b.
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::RotateTowards(a, b, 30)), 30.0f, 1e-3f);
    EXPECT_EQ(Quaternion::RotateTowards(a, b, 120), b);
    Quaternion l = Quaternion::Lerp(a, b, 0.5f);
    // A plain average of these two quaternions has a squared length of about 0.85, so Lerp has to
    // normalise its result to stay a rotation.
    EXPECT_NEAR(Quaternion::Dot(l, l), 1.0f, 1e-6f);
    float deg;
    Vector3 axis;
    b.ToAngleAxis(deg, axis);
    EXPECT_NEAR(deg, 90.0f, 1e-3f);
    ExpectVec(axis, Vector3::up());
}

TEST(VectorOps, AnglesProjectionsAndNormalise) {
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward(), Vector3::left(), Vector3::up()), -90.0f, 1e-4f);
    // A zero vector has no direction; the angle is defined as 0 where a division by its length
    // would give NaN.
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0.0f);
    // The axis has length 2 to show that its length cancels out: 8 / 4 = 2 times (0, 2, 0) is (0,
    // 4, 0).
    ExpectVec(Vector3::Project({3, 4, 0}, {0, 2, 0}), {0, 4, 0});
    ExpectVec(Vector3::ProjectOnPlane({3, 4, 0}, {0, 1, 0}), {3, 0, 0});
    ExpectVec(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    // Lengths below a small cutoff normalise to zero, not to a direction made of noise. The two
    // inputs, 9e-6 and 2e-5, sit on either side of it.
    EXPECT_EQ(Vector3(0, 9e-6f, 0).normalized().sqrMagnitude(), 0.0f);
    ExpectVec(Vector3(0, 2e-5f, 0).normalized(), Vector3::up());
    ExpectVec(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3), {3, 0, 0});
    ExpectVec(Vector3::MoveTowards({0, 0, 0}, {1, 0, 0}, 3), {1, 0, 0});
}

TEST(Mathf, WrapsAnglesAndEases) {
    struct Case { float got, expected; };
    // Repeat gives 2 for -1 where a plain remainder would give -1. MoveTowardsAngle goes the short
    // way, 30 degrees from 350 to 20, and does not wrap its result, hence 365. A difference of
    // exactly half a turn counts as +180.
    const Case cases[] = {
        {Mathf::Repeat(-1.0f, 3.0f), 2.0f},       {Mathf::Repeat(7.5f, 2.5f), 0.0f},
        {Mathf::PingPong(3.0f, 2.0f), 1.0f},      {Mathf::PingPong(5.0f, 2.0f), 1.0f},
        {Mathf::DeltaAngle(350, 10), 20.0f},      {Mathf::DeltaAngle(10, 350), -20.0f},
        {Mathf::DeltaAngle(0, 180), 180.0f},      {Mathf::MoveTowardsAngle(350, 20, 15), 365.0f},
        {Mathf::SmoothStep(2, 4, 0.25f), 2.3125f}, {Mathf::Clamp01(-2.0f), 0.0f},
    };
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_NEAR(cases[i].got, cases[i].expected, 1e-5f) << "case " << i;
    struct Blend { float t, expected; };
    // The weights are (1-t)^2, 2t(1-t) and t^2, so the curve meets the outer values and is only
    // pulled towards the middle one: at 0.5 it gives 4.5, not 3.
    const Blend blends[] = {{0, 2}, {1, 10}, {0.5f, (2 + 2 * 3 + 10) / 4.0f}, {0.25f, 0.5625f * 2 + 0.375f * 3 + 0.0625f * 10}};
    for (const auto& b : blends) {
        EXPECT_NEAR(Mathf::ThreePointBlend(2, 3, 10, b.t), b.expected, 1e-5f) << b.t;
        EXPECT_NEAR(Vector3::ThreePointBlend({2, 0, 0}, {3, 1, 0}, {10, 0, 0}, b.t).x, b.expected, 1e-5f) << b.t;
    }
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
}

}  // namespace
}  // namespace heft

namespace heft {
namespace {

TEST(Matrix4x4, TrsAgreesWithQuaternionRotationAndInverts) {
    // The scale is uneven so that a wrong order of scaling and rotation shows up, and has no zero,
    // since such a matrix could not be inverted.
    Vector3 t{1, 2, 3}, s{2, 1, 0.5f};
    Quaternion q = Quaternion::Euler(30, 60, 10);
    Matrix4x4 m = Matrix4x4::TRS(t, q, s);
    const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}, {-2, 5, 1.5f}};
    for (Vector3 p : points) {
        // The matrix must scale first, then rotate, then translate; the origin among the points
        // isolates the translation.
        ExpectVec(m.MultiplyPoint3x4(p), t + q * Vector3::Scale(s, p));
        ExpectVec(m.inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p);
    }
    // Directions take scale and rotation but no translation, so the z scale of 0.5 shows in the
    // length.
    ExpectVec(m.MultiplyVector({0, 0, 1}), q * Vector3(0, 0, 0.5f));
    ExpectVec(m.GetPosition(), t);
}

}  // namespace
}  // namespace heft
