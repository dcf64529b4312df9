/*
 * Converts colours between floats, hex text and hue, saturation and value. Parsing tries the fixed
 * names, then hex digits, and writes its out argument only on success. Formatting clamps each
 * channel, rounds it to a byte and appends two digits. Hue is a fraction of a full turn in both
 * HSV directions; alpha is dropped going in and comes back as 1.
 */
#include "engine/math/Color.h"

#include <cctype>
#include <cmath>

namespace heft {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // The cast matters because tolower is undefined for negative values, which a plain char can
    // hold.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

int ToByte(float v) { return static_cast<int>(std::lround(Mathf::Clamp01(v) * 255.0f)); }

void AppendHex(std::string& s, int byte) {
    static const char* digits = "0123456789ABCDEF";
    s.push_back(digits[(byte >> 4) & 15]);
    s.push_back(digits[byte & 15]);
}
}  // namespace

bool Color::TryParseHtmlString(std::string_view text, Color& out) {
    struct Named { const char* name; Color c; };
    static const Named names[] = {{"red", red()},     {"green", green()}, {"blue", blue()},
                                  {"white", white()}, {"black", black()}, {"yellow", yellow()},
                                  {"clear", clear()}, {"gray", gray()},   {"grey", gray()}};
    for (const auto& n : names) {
        if (text == n.name) { out = n.c; return true; }
    }
    if (!text.empty() && text[0] == '#') text.remove_prefix(1);
    // These lengths also keep the index within v.
    if (text.size() != 6 && text.size() != 8 && text.size() != 3 && text.size() != 4) return false;
    int v[8];
    for (size_t i = 0; i < text.size(); ++i) {
        v[i] = HexDigit(text[i]);
        if (v[i] < 0) return false;
    }
    auto channel = [&](size_t i) -> float {
        // A short form doubles each digit, which is a multiplication by 17: "F80" gives 255, 136
        // and 0.
        if (text.size() <= 4) return static_cast<float>(v[i] * 17) / 255.0f;
        return static_cast<float>(v[2 * i] * 16 + v[2 * i + 1]) / 255.0f;
    };
    size_t n = text.size() <= 4 ? text.size() : text.size() / 2;
    out = Color(channel(0), channel(1), channel(2), n == 4 ? channel(3) : 1.0f);
    return true;
}

std::string Color::ToHtmlStringRGB(Color c) {
    std::string s;
    AppendHex(s, ToByte(c.r));
    AppendHex(s, ToByte(c.g));
    AppendHex(s, ToByte(c.b));
    return s;
}

std::string Color::ToHtmlStringRGBA(Color c) {
    std::string s = ToHtmlStringRGB(c);
    AppendHex(s, ToByte(c.a));
    return s;
}

void Color::RGBToHSV(Color c, float& h, float& s, float& v) {
    float mx = Mathf::Max(c.r, Mathf::Max(c.g, c.b));
    float mn = Mathf::Min(c.r, Mathf::Min(c.g, c.b));
    float d = mx - mn;
    v = mx;
    s = mx > 0.0f ? d / mx : 0.0f;
    // Equal channels have no hue, and returning here avoids dividing by zero below.
    if (d <= 0.0f) { h = 0.0f; return; }
    float hh;
    // Adding 6 keeps the hue positive on the blue side of red: (1, 0, 0.5) gives 5.5, so h is
    // about 0.917.
    if (mx == c.r) hh = (c.g - c.b) / d + (c.g < c.b ? 6.0f : 0.0f);
    else if (mx == c.g) hh = (c.b - c.r) / d + 2.0f;
    else hh = (c.r - c.g) / d + 4.0f;
    h = hh / 6.0f;
}

Color Color::HSVToRGB(float h, float s, float v) {
    if (s <= 0.0f) return {v, v, v, 1.0f};
    h = Mathf::Repeat(h, 1.0f) * 6.0f;
    // Repeat can return exactly 1 after rounding, making h 6; the modulo sends that back to red.
    int i = static_cast<int>(std::floor(h)) % 6;
    float f = h - std::floor(h);
    float p = v * (1.0f - s), q = v * (1.0f - s * f), t = v * (1.0f - s * (1.0f - f));
    switch (i) {
        case 0: return {v, t, p, 1.0f};
        case 1: return {q, v, p, 1.0f};
        case 2: return {p, v, t, 1.0f};
        case 3: return {p, q, v, 1.0f};
        case 4: return {t, p, v, 1.0f};
        default: return {v, p, q, 1.0f};
    }
}

}  // namespace heft
