#pragma once
// Numbers in text the way people and remote services write them: surrounding white space
// and a leading '+' are fine, anything after the digits is not, and a float must be finite.
// Locale-independent (std::from_chars / to_chars).
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>
#include <type_traits>

namespace heft {

namespace number_text {
inline std::string_view Trim(std::string_view s) {
    auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!s.empty() && space(s.front())) s.remove_prefix(1);
    while (!s.empty() && space(s.back())) s.remove_suffix(1);
    if (s.size() > 1 && s.front() == '+') s.remove_prefix(1);
    return s;
}
}  // namespace number_text

// False, leaving `out` alone, when the text is not a number of type T.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    text = number_text::Trim(text);
    if (text.empty()) return false;
    T v{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(v)) return false;
    out = v;
    return true;
}

// An integer written into a buffer of its own, for a name put together from pieces
// without building a string: AddDesignEvent({"Level:Played:", NumberChars(n).view()}).
// Room for any 64-bit integer.
class NumberChars {
public:
    template <class T>
        requires std::is_integral_v<T>
    explicit NumberChars(T v) {
        size_ = static_cast<size_t>(std::to_chars(buf_, buf_ + sizeof buf_, v).ptr - buf_);
    }
    std::string_view view() const { return {buf_, size_}; }

private:
    char buf_[24];
    size_t size_ = 0;
};

template <class T>
std::string WriteNumber(T v) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

}  // namespace heft
