/*
 * Clamps, wraps, blends and smooths single numbers. The functions build on one another: Clamp01
 * limits blend factors, Repeat underlies PingPong and DeltaAngle, and DeltaAngle turns a wrapping
 * angle into a plain offset that the linear versions can use. Nothing is stored here; the memory
 * of SmoothDamp is the velocity reference, which the caller keeps and passes back for the same
 * motion.
 */
#pragma once
// Scalar helpers with the engine's conventions: angles in degrees in the API.
#include <algorithm>
#include <cmath>
#include <limits>

namespace heft {

struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive denormal, not the rounding step near 1, so a test against it only
    // tells zero from non-zero.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static float Abs(float v) { return std::fabs(v); }
    // Zero counts as positive, so the result is never 0.
    static float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
    static float Min(float a, float b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int Min(int a, int b) { return a < b ? a : b; }
    static int Max(int a, int b) { return a > b ? a : b; }
    static float Sqrt(float v) { return std::sqrt(v); }
    static float Pow(float b, float e) { return std::pow(b, e); }
    // Takes radians; multiply degrees by Deg2Rad first.
    static float Sin(float r) { return std::sin(r); }
    static float Cos(float r) { return std::cos(r); }
    static float Floor(float v) { return std::floor(v); }
    static float Ceil(float v) { return std::ceil(v); }
    static float Round(float v) { return std::nearbyint(v); }  // banker's rounding, like the platform
    static int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
    static int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
    // Halves go to the even neighbour in the default rounding mode: 2.5 gives 2 and 3.5 gives 4.
    static int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }

    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Equal ends give 0 instead of a division by zero.
    static float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }

    static float MoveTowards(float current, float target, float maxDelta) {
        if (Abs(target - current) <= maxDelta) return target;
        // The earlier test rules out overshoot. A negative maxDelta moves away from the target.
        return current + Sign(target - current) * maxDelta;
    }
    // Floor makes negatives wrap upwards: Repeat(-30, 360) is -30 + 360 = 330. The clamp absorbs
    // rounding error, so the result can equal length itself.
    static float Repeat(float t, float length) { return Clamp(t - Floor(t / length) * length, 0.0f, length); }
    static float PingPong(float t, float length) {
        t = Repeat(t, length * 2.0f);
        // With length 1, t = 1.5 stays 1.5 after Repeat and gives 1 - 0.5 = 0.5, already on the
        // way back.
        return length - Abs(t - length);
    }
    // The three-point blend of size-dependent values: a quadratic Bezier through min, mid
    // and max, so t = 0.5 gives (min + 2 mid + max) / 4. t is not clamped.
    static float ThreePointBlend(float min, float mid, float max, float t) {
        float u = 1.0f - t;
        return u * u * min + 2.0f * u * t * mid + t * t * max;
    }
    static float SmoothStep(float from, float to, float t) {
        t = Clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
    // Shortest signed difference between two angles, in (-180, 180].
    static float DeltaAngle(float current, float target) {
        // From 10 to 350 the wrapped difference is 340, which becomes -20; from 350 to 10 it is
        // 20.
        float d = Repeat(target - current, 360.0f);
        if (d > 180.0f) d -= 360.0f;
        return d;
    }
    // The result is not wrapped: halfway from 350 to 10 is 360, not 0.
    static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
    static float MoveTowardsAngle(float current, float target, float maxDelta) {
        float d = DeltaAngle(current, target);
        // Within reach the target is returned as given, so the number may jump by a full turn
        // although the angle does not.
        if (-maxDelta < d && d < maxDelta) return target;
        return MoveTowards(current, current + d, maxDelta);
    }
    // Critically damped smoothing towards target with a remembered velocity. smoothTime is
    // raised to 0.0001; the result never passes the target (it snaps there, velocity 0).
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float deltaTime) {
        return SmoothDamp(current, target, currentVelocity, smoothTime, Infinity, deltaTime);
    }
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                            float deltaTime) {
        // The raised minimum prevents a division by zero, and keeps the infinite maxSpeed from
        // being multiplied by zero further down.
        smoothTime = Max(0.0001f, smoothTime);
        float omega = 2.0f / smoothTime;
        float x = omega * deltaTime;
        // Approximates exp(-x) without calling it: smoothTime 0.5 and deltaTime 0.1 give x = 0.4
        // and k of about 0.670.
        float k = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
        float change = current - target;
        float originalTo = target;
        float maxChange = maxSpeed * smoothTime;
        change = Clamp(change, -maxChange, maxChange);
        // Capping the distance caps the speed by aiming at a nearer point, so the overshoot test
        // needs the saved originalTo.
        target = current - change;
        float temp = (currentVelocity + omega * change) * deltaTime;
        currentVelocity = (currentVelocity - omega * temp) * k;
        float output = target + (change + temp) * k;
        // The platform's overshoot test, kept as is (it also snaps when current == target
        // and the output fell below it).
        if ((originalTo - current > 0.0f) == (output > originalTo)) {
            output = originalTo;
            currentVelocity = 0.0f;
        }
        return output;
    }
    static float SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                                 float deltaTime) {
        // Moves the target within half a turn of current, so the plain version takes the short way
        // round.
        target = current + DeltaAngle(current, target);
        return SmoothDamp(current, target, currentVelocity, smoothTime, deltaTime);
    }

    static bool Approximately(float a, float b) {
        // The tolerance scales with the larger value: around 1000 it is about 0.001. Next to zero
        // it is tiny, so 0 and 1e-10 are not approximately equal.
        return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
    }
};

}  // namespace heft
