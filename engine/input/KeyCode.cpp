/*
 * Converts between key names and KeyCode values. Letters, digits and function keys are computed by
 * offset from the first of their range, while other names go through the kNamed table, which both
 * directions scan from the top. Unknown input gives None one way and "None" the other.
 */
#include "engine/input/KeyCode.h"

#include <cctype>
#include <string>

namespace heft {

namespace {
struct Named {
    std::string_view name;
    KeyCode key;
};
// Order matters: KeyCodeName returns the first entry for a key, so the preferred name must come
// before its aliases. Return is written as "Return", though "Enter" is also read.
constexpr Named kNamed[] = {
    {"Backspace", KeyCode::Backspace}, {"Tab", KeyCode::Tab}, {"Return", KeyCode::Return},
    {"Enter", KeyCode::Return}, {"Escape", KeyCode::Escape}, {"Space", KeyCode::Space},
    {"Delete", KeyCode::Delete}, {"UpArrow", KeyCode::UpArrow}, {"DownArrow", KeyCode::DownArrow},
    {"RightArrow", KeyCode::RightArrow}, {"LeftArrow", KeyCode::LeftArrow},
    {"Up", KeyCode::UpArrow}, {"Down", KeyCode::DownArrow}, {"Right", KeyCode::RightArrow},
    {"Left", KeyCode::LeftArrow}, {"RightShift", KeyCode::RightShift}, {"LeftShift", KeyCode::LeftShift},
    {"RightControl", KeyCode::RightControl}, {"LeftControl", KeyCode::LeftControl},
    {"RightAlt", KeyCode::RightAlt}, {"LeftAlt", KeyCode::LeftAlt}, {"Shift", KeyCode::LeftShift},
    {"Ctrl", KeyCode::LeftControl}, {"Control", KeyCode::LeftControl}, {"Alt", KeyCode::LeftAlt},
    {"Mouse0", KeyCode::Mouse0}, {"Mouse1", KeyCode::Mouse1}, {"Mouse2", KeyCode::Mouse2},
};

bool EqualNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // The casts are needed because std::tolower is undefined for negative char values, which bytes
    // above 127 may have.
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}
}  // namespace

// Ignores case and tries the computed forms before the table. An empty or unknown name ends as
// None.
KeyCode KeyCodeFromName(std::string_view name) {
    // A lone "F" is taken here as the letter, before the function key test.
    if (name.size() == 1) {
        char c = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
        if (c >= 'a' && c <= 'z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'a'));
        if (c >= '0' && c <= '9') return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (c - '0'));
        if (c == ' ') return KeyCode::Space;
    }
    if (name.size() == 6 && EqualNoCase(name.substr(0, 5), "Alpha") && name[5] >= '0' && name[5] <= '9')
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[5] - '0'));
    // Any name of two or three characters starting with F is settled here: "F12" gives n = 12 and
    // F1 + 11, while "F0" and "F13" give None. A table entry of that shape would never be reached.
    if ((name.size() == 2 || name.size() == 3) && (name[0] == 'F' || name[0] == 'f')) {
        int n = 0;
        for (size_t i = 1; i < name.size(); ++i) {
            if (name[i] < '0' || name[i] > '9') return KeyCode::None;
            n = n * 10 + (name[i] - '0');
        }
        if (n >= 1 && n <= 12) return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + n - 1);
        return KeyCode::None;
    }
    for (const auto& n : kNamed)
        if (EqualNoCase(n.name, name)) return n.key;
    return KeyCode::None;
}

// The views point into static data, so they stay valid after the call. Each returned name reads
// back to the same key through KeyCodeFromName; digits come out as "3", not "Alpha3".
std::string_view KeyCodeName(KeyCode key) {
    static const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static const std::string digits = "0123456789";
    static const char* fkeys[] = {"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12"};
    int k = static_cast<int>(key);
    if (k >= static_cast<int>(KeyCode::A) && k <= static_cast<int>(KeyCode::Z))
        return std::string_view(letters).substr(static_cast<size_t>(k - static_cast<int>(KeyCode::A)), 1);
    if (k >= static_cast<int>(KeyCode::Alpha0) && k <= static_cast<int>(KeyCode::Alpha9))
        return std::string_view(digits).substr(static_cast<size_t>(k - static_cast<int>(KeyCode::Alpha0)), 1);
    if (k >= static_cast<int>(KeyCode::F1) && k <= static_cast<int>(KeyCode::F12))
        return fkeys[k - static_cast<int>(KeyCode::F1)];
    for (const auto& n : kNamed)
        if (n.key == key) return n.name;
    return "None";
}

}  // namespace heft
