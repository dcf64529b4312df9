/*
 * Stores a colour as four plain floats and does its arithmetic channel by channel, alpha included.
 * The operators do not clamp, so sums, differences and unclamped blends may leave 0..1; the hex
 * formatters clamp when they convert to bytes. LerpUnclamped is built from these operators, and
 * Lerp only limits t first.
 */
#pragma once
#include <string>
#include <string_view>

#include "engine/math/Mathf.h"
#include "engine/math/Vector4.h"

namespace heft {

// Linear RGBA in 0..1.
struct Color {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    // In bytes this is 255, 235, 4, a slightly warm yellow rather than pure (1, 1, 0).
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    // Goes through Vector4, so any tolerance in its comparison applies to colours too.
    bool operator==(Color o) const {
        return Vector4(r, g, b, a) == Vector4(o.r, o.g, o.b, o.a);
    }
    bool operator!=(Color o) const { return !(*this == o); }

    // Any index other than 0, 1 or 2 reads alpha; there is no range check.
    float operator[](int i) const { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
    float& operator[](int i) { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }

    static Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }
    static Color LerpUnclamped(Color x, Color y, float t) { return x + (y - x) * t; }

    // "#RRGGBB", "#RRGGBBAA", "RRGGBB" or a few names ("red", "white", ...). False on bad text.
    static bool TryParseHtmlString(std::string_view text, Color& out);
    // "RRGGBB" / "RRGGBBAA" in upper case, no '#'.
    static std::string ToHtmlStringRGB(Color c);
    static std::string ToHtmlStringRGBA(Color c);
    // h, s and v come out as fractions, with h in turns: pure green gives h = 1/3.
    static void RGBToHSV(Color c, float& h, float& s, float& v);
    static Color HSVToRGB(float h, float s, float v);
};

inline constexpr Color operator*(float s, Color c) { return c * s; }

}  // namespace heft
