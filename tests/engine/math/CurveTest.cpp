/*
 * Checks the values that animation curves, gradients and colour conversions produce for known
 * inputs. Curves are sampled on their keys, between them and outside their range, where the wrap
 * modes decide, and are also edited key by key. Gradients are sampled in blending and fixed mode,
 * and colours go through HTML text and HSV. The expected numbers are simple enough to work out by
 * hand.
 */
#include <gtest/gtest.h>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"

namespace heft {
namespace {

TEST(AnimationCurve, HitsKeysAndFollowsTheHermiteBetween) {
    AnimationCurve c({Keyframe(0, 0, 0, 2), Keyframe(1, 1, 0, 0), Keyframe(3, -1, -1, -1)});
    // At the keys: their values.
    EXPECT_FLOAT_EQ(c.Evaluate(0), 0);
    EXPECT_FLOAT_EQ(c.Evaluate(1), 1);
    EXPECT_FLOAT_EQ(c.Evaluate(3), -1);
    // s = 0.5 on [0, 1]: h00 = .5, h10 = .125, h01 = .5, h11 = -.125, m0 = 2, m1 = 0.
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 0.125f * 2 + 0.5f * 1);
    // s = 0.25 on [1, 3]: dt 2, m0 = 0, m1 = -2.
    float s = 0.25f, h00 = 2 * s * s * s - 3 * s * s + 1, h01 = -2 * s * s * s + 3 * s * s, h11 = s * s * s - s * s;
    EXPECT_FLOAT_EQ(c.Evaluate(1.5f), h00 * 1 + h01 * -1 + h11 * -2);
}

TEST(AnimationCurve, PresetsAndWrapModes) {
    AnimationCurve lin = AnimationCurve::Linear(0, 0, 2, 4);
    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    struct Case { const char* name; float got, expected; };
    AnimationCurve loop = lin, ping = lin;
    loop.postWrapMode = WrapMode::Loop;
    loop.preWrapMode = WrapMode::Loop;
    ping.postWrapMode = WrapMode::PingPong;
    // The line rises 2 per second over [0, 2]. Looping takes 2.5 to 0.5 and -0.5 to 1.5, hence 1
    // and 3; ping-pong folds 3.5 back to 0.5. The ease at 0.25 is 3 * 0.0625 - 2 * 0.015625 =
    // 0.15625. A line whose two times coincide keeps the first value, 5.
    const Case cases[] = {
        {"linear mid", lin.Evaluate(0.5f), 1.0f},
        {"linear clamps after", lin.Evaluate(5.0f), 4.0f},
        {"linear clamps before", lin.Evaluate(-1.0f), 0.0f},
        {"ease is smoothstep", ease.Evaluate(0.25f), 0.15625f},
        {"ease mid", ease.Evaluate(0.5f), 0.5f},
        {"loop after", loop.Evaluate(2.5f), 1.0f},
        {"loop before", loop.Evaluate(-0.5f), 3.0f},
        {"ping-pong back", ping.Evaluate(3.5f), 1.0f},
        {"constant", AnimationCurve::Constant(0, 1, 7).Evaluate(0.3f), 7.0f},
        {"empty", AnimationCurve().Evaluate(0.3f), 0.0f},
        {"one key", AnimationCurve::Linear(1, 5, 1, 9).Evaluate(-3.0f), 5.0f},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.got, c.expected, 1e-5f) << c.name;
}

TEST(AnimationCurve, KeyEditingKeepsKeysSortedAndStepsOnInfiniteTangents) {
    AnimationCurve c;
    // AddKey returns the index where the key lands after sorting, so time 0 goes in front of time
    // 1 and also gets 0. A time already in use is refused with -1.
    EXPECT_EQ(c.AddKey(1, 10), 0);
    EXPECT_EQ(c.AddKey(0, 5), 0);
    EXPECT_EQ(c.AddKey(2, 20), 2);
    EXPECT_EQ(c.AddKey(1, 99), -1);
    // Moving a key re-sorts it: time 0 becomes time 3, behind 1 and 2, so its new index is 2.
    EXPECT_EQ(c.MoveKey(0, Keyframe(3, 30)), 2);
    EXPECT_EQ(c.keys[0].time, 1.0f);
    c.RemoveKey(7);  // out of range: ignored
    c.RemoveKey(0);
    EXPECT_EQ(c.length(), 2);
    AnimationCurve step({Keyframe(0, 1, 0, Mathf::Infinity), Keyframe(1, 2)});
    // An infinite tangent holds the left key's value until the next key, so 0.99 still gives 1.
    EXPECT_EQ(step.Evaluate(0.99f), 1.0f);
}

TEST(Gradient, BlendsOrStepsBetweenKeys) {
    Gradient g;
    // The colour keys are passed out of time order on purpose: at 0.25 the neighbours must be red
    // and green, not red and blue. Alpha has its own keys and falls from 1 to 0, giving 0.75
    // there.
    g.SetKeys({{Color(1, 0, 0), 0.0f}, {Color(0, 0, 1), 1.0f}, {Color(0, 1, 0), 0.5f}},
              {{1.0f, 0.0f}, {0.0f, 1.0f}});
    Color mid = g.Evaluate(0.25f);
    EXPECT_NEAR(mid.r, 0.5f, 1e-6f);
    EXPECT_NEAR(mid.g, 0.5f, 1e-6f);
    EXPECT_NEAR(mid.a, 0.75f, 1e-6f);
    EXPECT_EQ(g.Evaluate(-1.0f), Color(1, 0, 0, 1));
    EXPECT_EQ(g.Evaluate(2.0f), Color(0, 0, 1, 0));
    g.mode = GradientMode::Fixed;
    // Fixed mode takes the next key at or after the time, separately for colour and alpha: green
    // from 0.5 and alpha 0 from 1.
    EXPECT_EQ(g.Evaluate(0.25f), Color(0, 1, 0, 0));
    EXPECT_EQ(Gradient().Evaluate(0.4f), Color::white());
}

TEST(Color, HtmlTextHexAndHsv) {
    struct Case { const char* text; bool ok; Color c; };
    // Three-digit text doubles each digit, so F0F reads as FF00FF, and eight digits end with
    // alpha, where 80 is 128 of 255.
    const Case cases[] = {
        {"#FF0000", true, Color(1, 0, 0, 1)},
        {"#00ff0080", true, Color(0, 1, 0, 128.0f / 255)},
        {"#F0F", true, Color(1, 0, 1, 1)},
        {"red", true, Color::red()},
        {"#GG0000", false, {}},
        {"#12345", false, {}},
        {"", false, {}},
    };
    for (const auto& c : cases) {
        Color out = Color::clear();
        EXPECT_EQ(Color::TryParseHtmlString(c.text, out), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(out, c.c) << c.text;
        }
    }
    // Half of 255 is 127.5, which rounds up to 128, or 80 in hex.
    EXPECT_EQ(Color::ToHtmlStringRGB(Color(1, 0.5f, 0)), "FF8000");
    EXPECT_EQ(Color::ToHtmlStringRGBA(Color(0, 0, 0, 0)), "00000000");
    float h, s, v;
    Color::RGBToHSV(Color(0, 0.5f, 0.5f), h, s, v);
    EXPECT_NEAR(h, 0.5f, 1e-6f);
    EXPECT_NEAR(s, 1.0f, 1e-6f);
    EXPECT_NEAR(v, 0.5f, 1e-6f);
    EXPECT_EQ(Color::HSVToRGB(h, s, v), Color(0, 0.5f, 0.5f));
}

}  // namespace
}  // namespace heft
