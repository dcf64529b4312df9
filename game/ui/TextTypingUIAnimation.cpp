/*
 * Shows the text of textAsset one character at a time and removes it again from the end. Opening
 * and closing each start a coroutine that changes the text widget, waits Delay and at the end
 * calls Finished. The forced variants change the text within the call and never reach Finished.
 * Typed and forced opening both pass their characters through AddLetter, which keeps the colouring
 * switch in isColoring_ between calls.
 */
#include "game/ui/TextTypingUIAnimation.h"

#include <cstdio>

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Text.h"

namespace heft {

namespace {
// Length of the UTF-8 character that starts at s[i] (1 for a stray byte).
size_t CharLength(const std::string& s, size_t i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the length: 0xC3 shifted right by 5 is 0x6, so 2 bytes; 0xE2
    // shifted by 4 is 0xE, so 3.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    // A character cut off by the end of the string is taken as single bytes, so callers never step
    // past the end.
    return i + n <= s.size() ? n : 1;
}
// Start of the last UTF-8 character of a non-empty s.
size_t LastCharStart(const std::string& s) {
    // Needs a non-empty s, as size() - 1 would wrap around at 0. For "a" followed by the bytes C3
    // A9 it steps from 2 back to 1.
    size_t i = s.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) --i;
    return i;
}
}  // namespace

void TextHolder::Reflect(TypeBuilder<TextHolder>& t) { t.Base<Asset>().Field("Text", &TextHolder::Text); }

void TextTypingUIAnimation::Reflect(TypeBuilder<TextTypingUIAnimation>& t) {
    t.Base<UIAnimation>()
        .Field("text", &TextTypingUIAnimation::text)
        .Field("textAsset", &TextTypingUIAnimation::textAsset)
        .Field("Delay", &TextTypingUIAnimation::Delay)
        .Field("textColor", &TextTypingUIAnimation::textColor);
}

const std::string& TextTypingUIAnimation::Source() const {
    // Static because a reference is returned and has to outlive the call.
    static const std::string empty;
    return textAsset ? textAsset->Text : empty;
}

void TextTypingUIAnimation::AddLetter(std::string_view letter) {
    if (letter == "(") {
        isColoring_ = true;
        return;
    }
    if (letter == ")") {
        isColoring_ = false;
        return;
    }
    Text* t = text.Get();
    if (!t) return;
    std::string s = t->text();
    if (letter == "|") {
        s += '\n';
    } else if (isColoring_) {
        // Clamps to 0..1 and rounds to the nearest byte: 0.5 gives 128, printed as 80.
        auto byte = [](float v) { return int(v <= 0 ? 0 : v >= 1 ? 255 : v * 255.0f + 0.5f); };
        // Six hex digits and the terminating zero.
        char hex[7];
        std::snprintf(hex, sizeof hex, "%02X%02X%02X", byte(textColor.r), byte(textColor.g), byte(textColor.b));
        s += "<color=#";
        s += hex;
        s += '>';
        s += letter;
        s += "</color>";
    } else {
        s += letter;
    }
    t->SetText(std::move(s));
}

void TextTypingUIAnimation::OnOpen() { StartCoroutine(Typing(Source())); }

void TextTypingUIAnimation::OnClose() { StartCoroutine(Clearing()); }

void TextTypingUIAnimation::OnForceOpen() {
    const std::string& src = Source();
    for (size_t i = 0; i < src.size();) {
        const size_t n = CharLength(src, i);
        AddLetter(std::string_view(src).substr(i, n));
        i += n;
    }
}

void TextTypingUIAnimation::OnForceClose() {
    if (Text* t = text.Get()) t->SetText("");
}

// Takes the string by value, so the coroutine owns its letters across the waits even if the asset
// changes meanwhile.
Coroutine TextTypingUIAnimation::Typing(std::string letters) {
    for (size_t i = 0; i < letters.size();) {
        const size_t n = CharLength(letters, i);
        AddLetter(std::string_view(letters).substr(i, n));
        i += n;
        // Follows each character, so a bracket or a line break costs one Delay too.
        co_await WaitForSecondsRealtime(Delay);
    }
    Finished();
}

Coroutine TextTypingUIAnimation::Clearing() {
    for (;;) {
        // Looked up again after each wait, since the widget may have gone or its text changed in
        // between.
        Text* t = text.Get();
        if (!t || t->text().empty()) break;
        std::string s = t->text();
        s.erase(LastCharStart(s));
        t->SetText(std::move(s));
        co_await WaitForSecondsRealtime(Delay);
    }
    Finished();
}

}  // namespace heft
