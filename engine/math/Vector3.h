/*
 * A three-float value type for positions, directions and scales, with products, projections,
 * angles and smoothing on top of the basic arithmetic. It builds on Vector2, which converts to it
 * with z = 0. Most helpers are static and take copies; SmoothDamp also writes its velocity
 * argument, which the caller has to keep between calls. Near-zero lengths are caught before a
 * division, and each helper has its own fallback result for them.
 */
#pragma once
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace heft {

// Left-handed world: x right, y up, z forward.
struct Vector3 {
    float x = 0.0f, y = 0.0f, z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(float x_, float y_) : x(x_), y(y_), z(0.0f) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT: implicit like the platform
    // Explicit because it drops z, while the conversion from Vector2 loses nothing and may happen
    // silently.
    constexpr explicit operator Vector2() const { return {x, y}; }

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }

    // There is no range check: an index other than 0 or 1 gives z.
    float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
    Vector3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }
    // Equality is approximate (squared distance below 1e-10), as game code compares positions.
    bool operator==(Vector3 o) const { return (*this - o).sqrMagnitude() < 9.99999944e-11f; }
    bool operator!=(Vector3 o) const { return !(*this == o); }

    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Vectors shorter than 1e-5 normalise to zero.
    Vector3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? *this / m : Vector3{};
    }
    // Changes this vector in place; the static overload below takes a vector and returns the unit
    // copy.
    void Normalize() { *this = normalized(); }

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the arguments sets the sign. In these axes right x up gives forward, and up x
    // right gives back.
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static float Magnitude(Vector3 v) { return v.magnitude(); }
    static Vector3 Normalize(Vector3 v) { return v.normalized(); }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    // Never passes the target when maxDelta is positive: a remaining distance within maxDelta
    // returns target itself, so repeated calls end exactly on it.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
        Vector3 d = target - current;
        float m = d.magnitude();
        // With a negative maxDelta only the second test catches equal points, which would
        // otherwise divide by 0.
        if (m <= maxDelta || m == 0.0f) return target;
        return current + d / m * maxDelta;
    }
    static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
        float sq = v.sqrMagnitude();
        // Comparing squares leaves the square root to vectors that really need shortening.
        if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
        return v;
    }
    // The part of v along onNormal. Dividing by the squared length means onNormal need not be a
    // unit vector: (3, 4, 0) onto (2, 0, 0) is 6 / 4 = 1.5 times it, or (3, 0, 0). A near-zero
    // onNormal gives zero.
    static Vector3 Project(Vector3 v, Vector3 onNormal) {
        float sq = Dot(onNormal, onNormal);
        if (sq < Mathf::Epsilon) return {};
        return onNormal * (Dot(v, onNormal) / sq);
    }
    // What remains of v once its part along planeNormal is taken away. A near-zero normal returns
    // v unchanged, which matches Project returning zero: the two results still add up to v.
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
        float sq = Dot(planeNormal, planeNormal);
        if (sq < Mathf::Epsilon) return v;
        return v - planeNormal * (Dot(v, planeNormal) / sq);
    }
    // normal must have unit length, as nothing here divides by it. (1, -1, 0) on normal (0, 1, 0)
    // has a dot product of -1 and becomes (1, 1, 0).
    static Vector3 Reflect(Vector3 dir, Vector3 normal) { return dir - normal * (2.0f * Dot(normal, dir)); }
    // Unsigned angle in degrees.
    static float Angle(Vector3 from, Vector3 to) {
        float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        if (denom < 1e-15f) return 0.0f;
        // The clamp keeps rounding from taking the quotient outside -1 to 1, where acos returns
        // NaN.
        return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    // The axis only chooses the sign, so its length does not matter. From forward to right, the
    // cross product points up: +90 about up, -90 about down. A cross product at right angles to
    // the axis counts as positive.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
        float a = Angle(from, to);
        return Dot(axis, Cross(from, to)) < 0.0f ? -a : a;
    }
    // Smooth-damp per component; the overshoot test is made on the whole vector.
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                              float deltaTime) {
        return SmoothDamp(current, target, currentVelocity, smoothTime, Mathf::Infinity, deltaTime);
    }
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime,
                              float maxSpeed, float deltaTime);
    // Mathf::ThreePointBlend per component.
    static Vector3 ThreePointBlend(Vector3 min, Vector3 mid, Vector3 max, float t) {
        float u = 1.0f - t;
        return min * (u * u) + mid * (2.0f * u * t) + max * (t * t);
    }
    static Vector3 Min(Vector3 a, Vector3 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static Vector3 Max(Vector3 a, Vector3 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
};

inline constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

// Moves current towards target as a critically damped spring. velocity carries the motion from one
// call to the next, so each moving value needs its own variable. The floor on smoothTime keeps
// omega finite.
inline Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                                   float maxSpeed, float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    // Approximates exp(-x) without calling exp. For smoothTime 1 and deltaTime 0.1, omega is 2, x
    // is 0.2 and k is about 0.819.
    float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    Vector3 change = current - target;
    Vector3 originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    float sq = change.sqrMagnitude();
    // The limit acts on the length of the whole gap, so the direction of travel is kept. With
    // infinite maxSpeed the comparison is false and the gap stays as it is.
    if (sq > maxChange * maxChange) change = change * (maxChange / std::sqrt(sq));
    // The spring aims at this nearer point when the gap was cut; the real target stays in
    // originalTo for the overshoot test.
    target = current - change;
    Vector3 temp = (velocity + change * omega) * deltaTime;
    // Uses temp, which was computed from the old velocity; the position below uses the same temp,
    // so velocity must not be updated before it.
    velocity = (velocity - temp * omega) * k;
    Vector3 output = target + (change + temp) * k;
    // Once the result lies beyond the real target, as seen from current, it is set to the target
    // and the velocity is cleared, so the next call does not carry on past it.
    if (Dot(originalTo - current, output - originalTo) > 0.0f) {
        output = originalTo;
        velocity = {};
    }
    return output;
}

}  // namespace heft
