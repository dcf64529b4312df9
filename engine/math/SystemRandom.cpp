/*
 * Draws pseudo-random numbers from a 55-entry table that the constructor fills from the seed.
 * InternalSample steps two positions through the table, writes the new value back and returns it;
 * the public methods scale that value, so the order of draws decides what later calls return.
 * Ranges too wide for one draw go through LargeRangeSample.
 */
#include "engine/math/SystemRandom.h"

#include <cstdlib>

namespace heft {

namespace {
// The reference arithmetic wraps on 32-bit overflow; do the same without signed overflow.
int32_t WrapSub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
}  // namespace

SystemRandom::SystemRandom(int32_t seed) {
    // INT32_MIN has no positive counterpart in 32 bits, so abs would overflow on it.
    int32_t subtraction = seed == INT32_MIN ? INT32_MAX : std::abs(seed);
    int32_t mj = kMSeed - subtraction;
    seedArray_[55] = mj;
    int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so i = 1 to 54 reaches slots 1 to 54 once each: 21, 42, 8 and
        // so on. Slot 0 stays unused.
        int ii = (21 * i) % 55;
        seedArray_[ii] = mk;
        mk = WrapSub(mj, mk);
        if (mk < 0) mk = WrapSub(mk, -kMBig);
        mj = seedArray_[ii];
    }
    for (int k = 1; k < 5; ++k) {
        for (int i = 1; i < 56; ++i) {
            seedArray_[i] = WrapSub(seedArray_[i], seedArray_[1 + (i + 30) % 55]);
            if (seedArray_[i] < 0) seedArray_[i] = WrapSub(seedArray_[i], -kMBig);
        }
    }
    inext_ = 0;
    inextp_ = 21;
}

int32_t SystemRandom::InternalSample() {
    int locINext = inext_ + 1;
    int locINextp = inextp_ + 1;
    if (locINext >= 56) locINext = 1;
    if (locINextp >= 56) locINextp = 1;
    int32_t ret = WrapSub(seedArray_[locINext], seedArray_[locINextp]);
    // kMBig itself would make Sample return 1.0, outside its half-open range.
    if (ret == kMBig) --ret;
    if (ret < 0) ret = WrapSub(ret, -kMBig);
    seedArray_[locINext] = ret;
    inext_ = locINext;
    inextp_ = locINextp;
    return ret;
}

int32_t SystemRandom::Next() { return InternalSample(); }

int32_t SystemRandom::Next(int32_t maxValue) {
    if (maxValue < 0) maxValue = 0;
    return static_cast<int32_t>(Sample() * maxValue);
}

double SystemRandom::LargeRangeSample() {
    // Two draws widen the sample to cover ranges above 2^31 - 1.
    int32_t result = InternalSample();
    bool negative = InternalSample() % 2 == 0;
    if (negative) result = -result;
    // Shifts the signed result so that its lowest value, -(kMBig - 1), becomes 0; the divisor is
    // one more than the largest sum, which keeps the quotient below 1.
    double d = result;
    d += (kMBig - 1);
    d /= 2.0 * kMBig - 1;
    return d;
}

int32_t SystemRandom::Next(int32_t minValue, int32_t maxValue) {
    if (minValue > maxValue) return minValue;
    int64_t range = static_cast<int64_t>(maxValue) - minValue;
    // With -5 and 5 the range is 10; a sample of 0.37 gives 3.7, cut to 3, and the result is -2.
    if (range <= kMBig) return static_cast<int32_t>(Sample() * static_cast<double>(range)) + minValue;
    return static_cast<int32_t>(static_cast<int64_t>(LargeRangeSample() * static_cast<double>(range)) + minValue);
}

double SystemRandom::NextDouble() { return Sample(); }

}  // namespace heft
