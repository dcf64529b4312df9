#pragma once
// The subtractive generator after Knuth (the level choice's generator): a 55-entry
// lagged table seeded from one int. Draws match the reference sequence bit for bit.
#include <cstdint>

namespace heft {

class SystemRandom {
public:
    explicit SystemRandom(int32_t seed = 0);

    // [0, 2147483647)
    int32_t Next();
    // [0, maxValue); a negative maxValue counts as 0.
    int32_t Next(int32_t maxValue);
    // [minValue, maxValue); maxValue below minValue returns minValue.
    int32_t Next(int32_t minValue, int32_t maxValue);
    // [0, 1)
    double NextDouble();

private:
    int32_t InternalSample();
    double Sample() { return InternalSample() * (1.0 / kMBig); }
    double LargeRangeSample();

    static constexpr int32_t kMBig = 2147483647;
    static constexpr int32_t kMSeed = 161803398;
    int32_t seedArray_[56] = {};
    int inext_ = 0;
    int inextp_ = 21;
};

}  // namespace heft
