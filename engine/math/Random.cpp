/*
 * Produces repeatable pseudo-random numbers, directions and rotations from one shared four-word
 * state. The draws all go through NextUInt, so results depend on the number and order of earlier
 * calls; state and SetState save and resume the sequence.
 */
#include "engine/math/Random.h"

#include <cmath>

#include "engine/core/SessionState.h"
#include "engine/math/Mathf.h"

namespace heft {

namespace {
Random::State Seeded(uint32_t seed) {
    Random::State s;
    s.s0 = seed;
    // The added 1 keeps the words from all being zero, a state that NextUInt could never leave;
    // seed 0 gives s1 = 1.
    s.s1 = s.s0 * 1812433253u + 1u;
    s.s2 = s.s1 * 1812433253u + 1u;
    s.s3 = s.s2 * 1812433253u + 1u;
    return s;
}

Random::State& Current() {
    static SessionStatic<Random::State> s{Seeded(0)};
    return s;
}
}  // namespace

void Random::InitState(int32_t seed) { Current() = Seeded(static_cast<uint32_t>(seed)); }
Random::State Random::state() { return Current(); }
void Random::SetState(State s) { Current() = s; }

uint32_t Random::NextUInt() {
    State& s = Current();
    uint32_t t = s.s0 ^ (s.s0 << 11);
    s.s0 = s.s1;
    s.s1 = s.s2;
    s.s2 = s.s3;
    s.s3 = s.s3 ^ (s.s3 >> 19) ^ t ^ (t >> 8);
    return s.s3;
}

// Keeps 23 bits and divides by the largest such value, so both 0 and 1 can occur.
float Random::value() { return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f; }

float Random::Range(float minInclusive, float maxInclusive) {
    float t = value();
    return minInclusive + (maxInclusive - minInclusive) * t;
}

int Random::Range(int minInclusive, int maxExclusive) {
    // Equal bounds return without a draw, leaving the sequence where it was.
    if (minInclusive == maxExclusive) return minInclusive;
    if (maxExclusive > minInclusive) {
        // The difference is taken in 64 bits because it can exceed the range of int.
        uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
        return static_cast<int>(static_cast<int64_t>(minInclusive) + NextUInt() % span);
    }
    // Reversed bounds count downwards: Range(5, 2) gives 5, 4 or 3.
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(minInclusive) - maxExclusive);
    return static_cast<int>(static_cast<int64_t>(minInclusive) - NextUInt() % span);
}

Vector3 Random::insideUnitSphere() {
    // Rejection from the cube: uniform in volume, on average under two tries.
    for (;;) {
        Vector3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 Random::onUnitSphere() {
    // Slices of equal height on a sphere have equal area, so a uniform z gives uniform points.
    float z = Range(-1.0f, 1.0f);
    float a = Range(0.0f, 2.0f * Mathf::PI);
    float r = std::sqrt(Mathf::Max(0.0f, 1.0f - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

Vector2 Random::insideUnitCircle() {
    // Area grows with the square of the radius; without the root, points would crowd the centre. A
    // draw of 0.25 gives radius 0.5, which encloses a quarter of the area.
    float r = std::sqrt(value());
    float a = Range(0.0f, 2.0f * Mathf::PI);
    return {r * std::cos(a), r * std::sin(a)};
}

Quaternion Random::rotationUniform() {
    // Shoemake's method: uniform over the rotation group.
    float u1 = value(), u2 = Range(0.0f, 2.0f * Mathf::PI), u3 = Range(0.0f, 2.0f * Mathf::PI);
    float a = std::sqrt(1.0f - u1), b = std::sqrt(u1);
    return Quaternion(a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3)).normalized();
}

}  // namespace heft
