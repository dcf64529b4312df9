#include "game/utility/StringExtensions.h"

#include <cstdio>

#include "engine/core/Debug.h"

namespace heft {

namespace {
// Two decimals of a positive double, rounding its exact binary value half away from
// zero (printf would round an exact tie such as 1.125 to even).
std::string TwoDecimals(double v) {
    char buf[512];
    std::snprintf(buf, sizeof buf, "%.60f", v);  // glibc prints the exact expansion
    std::string s = buf;
    size_t dot = s.find('.');
    std::string digits = s.substr(0, dot) + s.substr(dot + 1, 2);
    bool up = dot + 3 < s.size() && s[dot + 3] >= '5';
    if (up) {
        int i = static_cast<int>(digits.size()) - 1;
        while (i >= 0 && digits[static_cast<size_t>(i)] == '9') digits[static_cast<size_t>(i--)] = '0';
        if (i >= 0) ++digits[static_cast<size_t>(i)];
        else digits.insert(digits.begin(), '1');
    }
    return digits.substr(0, digits.size() - 2) + "." + digits.substr(digits.size() - 2);
}
}  // namespace

std::string StringExtensions::GetFormatedPrice(int64_t value) {
    if (value < 1000) return std::to_string(value);
    int digits = 0;
    for (int64_t v = value; v > 0; v /= 10) ++digits;
    static const char* suffixes[] = {"", "K", "M", "B", "T", "Q"};
    // The largest multiple of 3 below the digit count; nothing past Q has a name.
    int group = (digits - 1) / 3;
    if (group > 5) group = 5;
    double divisor = 1.0;
    for (int i = 0; i < group * 3; ++i) divisor *= 10.0;
    return TwoDecimals(static_cast<double>(value) / divisor) + suffixes[group];
}

std::string StringExtensions::GetTime(int64_t seconds) {
    int64_t hours = seconds / 3600;
    int64_t minutes = (seconds % 3600) / 60;
    return std::to_string(hours) + "H " + std::to_string(minutes) + "M";
}

std::string StringExtensions::IntToRoman(int value) {
    static const struct {
        int v;
        const char* s;
    } table[] = {{1000, "M"}, {900, "CM"}, {500, "D"}, {400, "CD"}, {100, "C"}, {90, "XC"}, {50, "L"},
                 {40, "XL"},  {10, "X"},   {9, "IX"},  {5, "V"},    {4, "IV"},  {1, "I"}};
    std::string out;
    for (const auto& e : table) {
        while (value >= e.v) {
            out += e.s;
            value -= e.v;
        }
    }
    return out;
}

void StringExtensions::Log(std::string_view text) { Debug::Log(text); }

std::string StringExtensions::TrimAfterLastIndexOf(std::string_view, std::string_view) { return {}; }

}  // namespace heft
