/*
 * Checks stateless helpers for text, numbers, vectors, colours, masks, random checks and
 * transforms, mostly through tables of input and expected output. The rows favour edges: ties in
 * rounding, limits of a range, zero, negative and malformed input. Most tests need no engine, so
 * they are plain tests; the transform helpers need real objects and use a world fixture.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Transform.h"
#include "engine/math/Random.h"
#include "game/utility/ColorExtension.h"
#include "game/utility/ColorUtitlity.h"
#include "game/utility/FloatExtensions.h"
#include "game/utility/LayerMaskExtensions.h"
#include "game/utility/LoggerUtility.h"
#include "game/utility/RandomSystem.h"
#include "game/utility/StringExtensions.h"
#include "game/utility/TransformUtilty.h"
#include "game/utility/VectorExtensions.h"
#include "tests/support/TestWorld.h"

namespace heft {
namespace {

TEST(StringExtensions, FormatsPricesTimesAndNumerals) {
    struct Price { int64_t value; const char* text; };
    // The suffix is chosen before rounding: 999999 is still below a million, so it is divided by
    // 1000 and 999.999 rounds to "1000.00K". Values under 1000 and negative ones are printed
    // without a suffix.
    const Price prices[] = {
        {0, "0"},          {-5000, "-5000"},       {999, "999"},           {1000, "1.00K"},
        {1500, "1.50K"},   {999999, "1000.00K"},   {1500000, "1.50M"},     {2147483647, "2.15B"},
        {1234567890123, "1.23T"}, {4500000000000000, "4.50Q"}, {1125, "1.13K"},  // a tie rounds up
        {1005, "1.00K"},  // 1.005 is just below the tie in binary
    };
    for (const auto& p : prices) EXPECT_EQ(StringExtensions::GetFormatedPrice(p.value), p.text) << p.value;
    EXPECT_EQ(StringExtensions::GetFormatedPrice(int32_t{1500}), "1.50K");
    // 3900 seconds are one hour and 300 seconds, so "1H 5M". Leftover seconds are cut off, not
    // rounded, which is why 59.9 gives zero minutes.
    EXPECT_EQ(StringExtensions::GetTime(int64_t{3900}), "1H 5M");
    EXPECT_EQ(StringExtensions::GetTime(59.9f), "0H 0M");
    struct Roman { int value; const char* text; };
    // Zero and negative numbers have no Roman form and give an empty string.
    const Roman numerals[] = {{1, "I"}, {4, "IV"}, {9, "IX"}, {14, "XIV"}, {40, "XL"}, {90, "XC"},
                              {400, "CD"}, {1994, "MCMXCIV"}, {3999, "MMMCMXCIX"}, {0, ""}, {-3, ""}};
    for (const auto& r : numerals) EXPECT_EQ(StringExtensions::IntToRoman(r.value), r.text) << r.value;
    EXPECT_EQ(StringExtensions::TrimAfterLastIndexOf("a.b", "."), "");
}

TEST(FloatExtensions, RemapBetweenAndRotationPairs) {
    EXPECT_FLOAT_EQ(FloatExtensions::Remap(5, 0, 10, 0, 1), 0.5f);
    EXPECT_FLOAT_EQ(FloatExtensions::Remap(15, 0, 10, 0, 1), 1.5f);  // not clamped
    // 2 lies halfway between 1 and 3, so the result is halfway between 10 and 20.
    EXPECT_FLOAT_EQ(FloatExtensions::Remap(2, 1, 3, 10, 20), 15.0f);
    EXPECT_TRUE(FloatExtensions::Between(1, 1, 2));
    EXPECT_FALSE(FloatExtensions::Between(2.5f, 1, 2));
    struct Case { float from, to, newFrom, newTo; };
    // Both angles are changed in place. When the signs differ and the gap is 90 or more, 360 is
    // added to the negative one: -170 and 170 become 190 and 170, so the difference is now the
    // short way of 20 degrees.
    const Case cases[] = {
        {-170, 170, 190, 170},   // far apart, opposite signs: negatives wrap
        {170, -100, 170, 260},
        {-10, 10, -10, 10},      // close: unchanged
        {-100, -10, -100, -10},  // same sign: unchanged
        {-45, 45, 315, 45},      // exactly 90 apart counts
    };
    for (const auto& c : cases) {
        float f = c.from, t = c.to;
        FloatExtensions::RemapRotation(f, t);
        EXPECT_EQ(f, c.newFrom) << c.from << "," << c.to;
        EXPECT_EQ(t, c.newTo) << c.from << "," << c.to;
    }
}

TEST(VectorExtensions, ComponentHelpers) {
    struct Case { float in, out; };
    // Whole turns are added or removed until the angle lies between -180 and 180. Both ends are
    // kept as they are: 180 stays, and -540 stops at -180 after one turn.
    const Case cases[] = {{190, -170}, {-190, 170}, {180, 180}, {720, 0}, {-540, -180}, {45, 45}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(VectorExtensions::RemapRotation(c.in), c.out) << c.in;
    EXPECT_EQ(VectorExtensions::RemapRotation(Vector3(370, -370, 0)), Vector3(10, -10, 0));
    EXPECT_EQ(VectorExtensions::MiddlePoint({0, 2, 4}, {2, 2, 0}), Vector3(1, 2, 2));
    // The second argument is a set of flags: a 1 clears that component, while 0 and 0.5 leave it
    // alone. So (3, 4, 5) loses just its x.
    EXPECT_EQ(VectorExtensions::Reset(Vector3(3, 4, 5), {1, 0, 0.5f}), Vector3(0, 4, 5));
    EXPECT_EQ(VectorExtensions::Reset(Vector2(3, 4), {0, 1}), Vector2(3, 0));
    EXPECT_EQ(VectorExtensions::MultiplyBy(Vector3(1, 2, 3), {2, 0, -1}), Vector3(2, 0, -3));
    EXPECT_EQ(VectorExtensions::Abs(Vector3(-1, 2, -3)), Vector3(1, 2, 3));
}

TEST(ColorAndLayers, HtmlColoursMasksAndLogText) {
    EXPECT_EQ(ColorExtension::HexColor("#00FF00"), Color(0, 1, 0, 1));
    // Text that cannot be parsed gives opaque magenta, an easily noticed colour, instead of an
    // error.
    EXPECT_EQ(ColorExtension::HexColor("not a colour"), Color(1, 0, 1, 1));
    // The last two digits are alpha: hex 80 is 128, so alpha is 128 / 255.
    EXPECT_EQ(ColorUtitlity::HTMLColor("#0000FF80"), Color(0, 0, 1, 128.0f / 255));
    EXPECT_EQ(ColorUtitlity::HTMLColor(""), Color(1, 0, 1, 1));
    int mask = (1 << 3) | (1 << 8);
    EXPECT_TRUE(LayerMaskExtensions::HasLayer(mask, 8));
    EXPECT_FALSE(LayerMaskExtensions::HasLayer(mask, 4));
    EXPECT_FALSE(LayerMaskExtensions::HasLayer(mask, 40));  // out of range, no shift overflow
    // -1 has all 32 bits set, so layer 31, the sign bit, must be found too.
    EXPECT_TRUE(LayerMaskExtensions::HasLayer(-1, 31));
    // One matching layer is enough: 3 is in the mask although 1 is not.
    EXPECT_TRUE(LayerMaskExtensions::HasLayers(mask, {1, 3}));
    EXPECT_FALSE(LayerMaskExtensions::HasLayers(mask, {1, 2}));
    EXPECT_EQ(LoggerUtility::Format(Vector3(1, -2.5f, 0.126f)), "(1.00, -2.50, 0.13)");
    std::map<std::string, std::deque<int>> queues{{"a", {1, 2}}};
    // Keys and queue items are written one after another in the same braces, so the output does
    // not show which items belong to a key.
    EXPECT_EQ(LoggerUtility::Format(queues), " { a }  { 1 }  { 2 } ");
}

// 0 and 100 are hard limits that must hold on each of the 1000 tries. At 30 percent about 300 hits
// are expected, with a spread of roughly 15, so the bounds of 200 and 400 leave a wide margin.
TEST(RandomSystem, PercentChecksAndSigns) {
    Random::InitState(3);
    std::set<int> signs;
    int hits = 0;
    for (int i = 0; i < 1000; ++i) {
        EXPECT_FALSE(RandomSystem::Check(0));
        EXPECT_TRUE(RandomSystem::Check(100));
        hits += RandomSystem::Check(30) ? 1 : 0;
        signs.insert(RandomSystem::RandomPosNeg());
    }
    // Both signs must turn up, and 0 must not.
    EXPECT_EQ(signs, (std::set<int>{-1, 1}));
    EXPECT_GT(hits, 200);
    EXPECT_LT(hits, 400);
}

class TransformUtiltyTest : public test::TestWorld {};

TEST_F(TransformUtiltyTest, SetsOnlyTheGivenCoordinatesAndResets) {
    GameObject* parent = Make("Parent");
    parent->transform()->SetPosition({10, 0, 0});
    GameObject* child = Make("Child", parent->transform());
    Make("Second", parent->transform());
    child->transform()->SetPosition({1, 2, 3});
    // An empty optional leaves its coordinate alone, as does the omitted z, so (1, 2, 3) becomes
    // (1, 7, 3).
    TransformUtilty::SetPosition(*child->transform(), std::nullopt, 7.0f);
    EXPECT_EQ(child->transform()->position(), Vector3(1, 7, 3));
    TransformUtilty::AddToZ(*child->transform(), 2);
    EXPECT_FLOAT_EQ(TransformUtilty::GetZ(*child->transform()), 5);
    EXPECT_FLOAT_EQ(TransformUtilty::GetX(*child->transform()), 1);
    auto children = TransformUtilty::GetChildren(*parent->transform());
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0], child->transform());
    child->transform()->SetLocalScale({2, 2, 2});
    child->transform()->SetLocalRotation(Quaternion::Euler(0, 30, 0));
    TransformUtilty::Reset(*child->transform());
    // Reset works on local values, so the child lands on its parent at (10, 0, 0), not at the
    // world origin.
    EXPECT_EQ(child->transform()->position(), Vector3(10, 0, 0));
    EXPECT_EQ(child->transform()->localScale(), Vector3::one());
    EXPECT_EQ(child->transform()->localRotation(), Quaternion::identity());
}

}  // namespace
}  // namespace heft
