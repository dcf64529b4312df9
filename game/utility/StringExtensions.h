#pragma once
// Price, time and numeral formatting.
#include <cstdint>
#include <string>
#include <string_view>

namespace heft {

struct StringExtensions {
    // Four digits or more: two decimals and K, M, B, T or Q (999999 -> "1000.00K");
    // below that, and for 0 or negatives, the plain integer.
    static std::string GetFormatedPrice(int64_t value);
    static std::string GetFormatedPrice(int32_t value) { return GetFormatedPrice(static_cast<int64_t>(value)); }
    // Whole hours and minutes: 3900 -> "1H 5M".
    static std::string GetTime(int64_t seconds);
    static std::string GetTime(float seconds) { return GetTime(static_cast<int64_t>(seconds)); }
    // Standard numerals with the subtractive pairs; empty for 0 or less.
    static std::string IntToRoman(int value);
    static void Log(std::string_view text);
    // Kept for callers; it has always returned an empty string.
    static std::string TrimAfterLastIndexOf(std::string_view text, std::string_view separator);
};

}  // namespace heft
