#pragma once
// The process-wide uniform generator (xorshift128). The run's seed sets it with
// InitState; until then it starts from seed 0, so every run is reproducible.
#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace heft {

class Random {
public:
    struct State {
        uint32_t s0 = 0, s1 = 0, s2 = 0, s3 = 0;
        bool operator==(const State&) const = default;
    };

    static void InitState(int32_t seed);
    static State state();
    static void SetState(State s);

    // [min, max): max excluded; min when they are equal; (max, min] when max < min.
    static int Range(int minInclusive, int maxExclusive);
    // [min, max], both included.
    static float Range(float minInclusive, float maxInclusive);
    // [0, 1], both included.
    static float value();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    static Vector2 insideUnitCircle();
    static Quaternion rotationUniform();

    // Raw 32-bit draw.
    static uint32_t NextUInt();
};

}  // namespace heft
