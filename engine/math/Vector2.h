/*
 * A two-float value type with arithmetic, length, interpolation and angle helpers for 2D positions
 * and directions. The operators and static helpers work on copies and return a new value; the
 * compound assignments, Normalize and the velocity argument of SmoothDamp change their operand in
 * place. Length tests compare squares where they can, and helpers that divide by a length first
 * deal with the near-zero case.
 */
#pragma once
#include <cmath>

#include "engine/math/Mathf.h"

namespace heft {

struct Vector2 {
    float x = 0.0f, y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 right() { return {1, 0}; }

    // There is no range check: an index other than 0 gives y.
    float operator[](int i) const { return i == 0 ? x : y; }
    float& operator[](int i) { return i == 0 ? x : y; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
    Vector2& operator/=(float s) { x /= s; y /= s; return *this; }
    // Equality is approximate (squared distance below 1e-10), as game code compares positions.
    bool operator==(Vector2 o) const { return (*this - o).sqrMagnitude() < 9.99999944e-11f; }
    bool operator!=(Vector2 o) const { return !(*this == o); }

    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // A vector of length 1e-5 or less gives zero, since dividing by so small a length would only
    // magnify rounding noise. Callers that need a unit vector must allow for the zero result.
    Vector2 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? *this / m : Vector2{};
    }
    void Normalize() { *this = normalized(); }

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    // t outside 0 to 1 runs past the ends: from 0 to 10, t = 1.5 gives 15.
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    // Steps at most maxDelta along the straight line and lands exactly on target when it is within
    // reach. From (0, 0) to (3, 4) the distance is 5, so maxDelta 2 gives (1.2, 1.6).
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDelta) {
        Vector2 d = target - current;
        float m = d.magnitude();
        // The zero test matters when maxDelta is negative: the first test then fails for equal
        // points and the division below would be by 0.
        if (m <= maxDelta || m == 0.0f) return target;
        return current + d / m * maxDelta;
    }
    static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
        float sq = v.sqrMagnitude();
        if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
        return v;
    }
    static float Angle(Vector2 from, Vector2 to) {
        float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denom < 1e-15f) return 0.0f;
        // Rounding can push the quotient slightly past 1 or -1, where acos returns NaN; hence the
        // clamp.
        return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    // The sign comes from the 2D cross product: (1, 0) to (0, 1) is +90, the reverse is -90.
    // Opposite vectors have a cross product of 0 and count as +180.
    static float SignedAngle(Vector2 from, Vector2 to) {
        float a = Angle(from, to);
        return (from.x * to.y - from.y * to.x) >= 0.0f ? a : -a;
    }
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime,
                              float deltaTime) {
        return SmoothDamp(current, target, velocity, smoothTime, Mathf::Infinity, deltaTime);
    }
    // Steps a critically damped spring towards target. The caller keeps velocity between calls and
    // passes the same variable each frame, because the motion continues from it. A deltaTime of 0
    // leaves position and velocity as they were.
    static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                              float deltaTime) {
        smoothTime = Mathf::Max(0.0001f, smoothTime);
        float omega = 2.0f / smoothTime;
        float x = omega * deltaTime;
        float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
        Vector2 change = current - target;
        Vector2 originalTo = target;
        float maxChange = maxSpeed * smoothTime;
        float sq = change.sqrMagnitude();
        // Limits the gap the spring sees, and with it the speed. With a gap of 10, maxSpeed 4 and
        // smoothTime 1, the spring works on a gap of 4. An infinite maxSpeed never enters this
        // branch.
        if (sq > maxChange * maxChange) change = change * (maxChange / std::sqrt(sq));
        target = current - change;
        Vector2 temp = (velocity + change * omega) * deltaTime;
        velocity = (velocity - temp * omega) * k;
        Vector2 output = target + (change + temp) * k;
        // A positive dot product means the step went beyond the real target, so it ends there at
        // rest instead of swinging back.
        if (Dot(originalTo - current, output - originalTo) > 0.0f) {
            output = originalTo;
            velocity = {};
        }
        return output;
    }
    static Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
};

inline constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

}  // namespace heft
