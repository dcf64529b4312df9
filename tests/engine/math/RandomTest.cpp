/*
 * Checks two random generators: SystemRandom, an object seeded on construction, and Random, whose
 * state is shared by static calls. SystemRandom has to reproduce recorded sequences number by
 * number as well as respect its bounds. The Random tests each set the seed first, so neither test
 * order nor earlier draws can change their outcome.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/math/Random.h"
#include "engine/math/SystemRandom.h"
#include "tests/support/TestWorld.h"

namespace heft {
namespace {

// Exceptions are switched off in the parser, so a missing or malformed file yields a discarded
// value. The caller's is_object check then fails the test with a message in place of a throw.
nlohmann::json LoadReference() {
    std::ifstream in(test::SourceDir() + "/tests/engine/math/testdata/system_random.json");
    return nlohmann::json::parse(in, nullptr, false);
}

// Each sequence of the reference file is drawn from a freshly seeded generator.
TEST(SystemRandom, ReproducesTheReferenceSequences) {
    nlohmann::json ref = LoadReference();
    ASSERT_TRUE(ref.is_object()) << "reference file missing or unreadable";
    // Requiring both extreme seeds also keeps the loop below from passing on an empty set.
    ASSERT_TRUE(ref["seeds"].contains("0") && ref["seeds"].contains("2147483647"));
    for (const auto& [seedText, data] : ref["seeds"].items()) {
        int32_t seed = static_cast<int32_t>(std::stoll(seedText));
        SCOPED_TRACE("seed " + seedText);
        SystemRandom a(seed);
        for (const auto& v : data["sample"]) EXPECT_EQ(a.Next(), v.get<int32_t>());
        SystemRandom b(seed);
        for (const auto& v : data["next100"]) EXPECT_EQ(b.Next(100), v.get<int32_t>());
        SystemRandom c(seed);
        for (const auto& v : data["next3"]) EXPECT_EQ(c.Next(3), v.get<int32_t>());
        SystemRandom d(seed);
        // Doubles are compared exactly, so even a change in the order of the arithmetic could
        // break this.
        for (const auto& v : data["nextDouble"]) EXPECT_EQ(d.NextDouble(), v.get<double>());
    }
}

TEST(SystemRandom, RangesStayInsideTheirBounds) {
    SystemRandom r(42);
    for (int i = 0; i < 2000; ++i) {
        int32_t a = r.Next(-5, 5);
        ASSERT_GE(a, -5);
        ASSERT_LT(a, 5);
        int32_t wide = r.Next(INT32_MIN, INT32_MAX);  // range above 2^31 - 1
        // There is no lower check because no int32_t lies below INT32_MIN.
        ASSERT_LT(wide, INT32_MAX);
        double d = r.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
    }
    // Equal bounds return that value, reversed bounds return the first argument, and a negative
    // maximum gives 0.
    EXPECT_EQ(r.Next(7, 7), 7);
    EXPECT_EQ(r.Next(9, 3), 9);   // reversed bounds do not crash
    EXPECT_EQ(r.Next(-4), 0);
    // INT32_MIN has no positive counterpart in 32 bits, so as a seed it must behave like
    // INT32_MAX.
    EXPECT_EQ(SystemRandom(INT32_MIN).Next(), SystemRandom(INT32_MAX).Next());
}

TEST(Random, SameSeedSameDraws) {
    Random::InitState(1234);
    float a = Random::value();
    int b = Random::Range(0, 1000);
    // Taken after two draws, so the replay has to repeat the same calls in the same order before
    // its state can match.
    Random::State mid = Random::state();
    float c = Random::Range(-1.0f, 1.0f);
    Random::InitState(1234);
    EXPECT_EQ(Random::value(), a);
    EXPECT_EQ(Random::Range(0, 1000), b);
    EXPECT_EQ(Random::state(), mid);
    EXPECT_EQ(Random::Range(-1.0f, 1.0f), c);
    Random::InitState(1235);
    EXPECT_NE(Random::value(), a);
}

TEST(Random, IntRangeExcludesTheUpperBound) {
    struct Case { int lo, hi, minSeen, maxSeen; };
    // The first argument is included and the second is not, even when reversed: from 3 to 0 the
    // draws are 1 to 3. Equal bounds give that one value.
    const Case cases[] = {{0, 2, 0, 1}, {-3, 3, -3, 2}, {5, 6, 5, 5}, {4, 4, 4, 4}, {3, 0, 1, 3}};
    Random::InitState(7);
    for (const auto& c : cases) {
        std::set<int> seen;
        // At most six values are possible, so 500 draws are ample to meet both ends, and the fixed
        // seed makes the outcome repeatable.
        for (int i = 0; i < 500; ++i) seen.insert(Random::Range(c.lo, c.hi));
        EXPECT_EQ(*seen.begin(), c.minSeen) << c.lo << ".." << c.hi;
        EXPECT_EQ(*seen.rbegin(), c.maxSeen) << c.lo << ".." << c.hi;
    }
}

TEST(Random, FloatDrawsAndShapesStayInRange) {
    Random::InitState(99);
    for (int i = 0; i < 2000; ++i) {
        float v = Random::value();
        ASSERT_GE(v, 0.0f);
        // The upper end is allowed here, unlike in SystemRandom::NextDouble, which stays strictly
        // below 1.
        ASSERT_LE(v, 1.0f);
        float r = Random::Range(2.0f, 3.0f);
        ASSERT_GE(r, 2.0f);
        ASSERT_LE(r, 3.0f);
        ASSERT_LE(Random::insideUnitSphere().sqrMagnitude(), 1.0f);
        ASSERT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-5f);
        ASSERT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.0f + 1e-6f);
    }
    EXPECT_EQ(Random::Range(5.0f, 5.0f), 5.0f);
}

}  // namespace
}  // namespace heft
