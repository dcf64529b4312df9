/*
 * Turns text with bold and colour tags into a list of styled code points, or into plain text
 * without the tags. Parse and Strip both scan from left to right and leave tag recognition to
 * ReadTag; Parse also tracks nesting and decodes the remaining text as UTF-8. Whatever ReadTag
 * does not recognise stays in the output as ordinary characters.
 */
#include "engine/ui/RichText.h"

#include <string>

namespace heft {

namespace {

// Decodes one UTF-8 sequence at i; malformed bytes come out as U+FFFD, one byte each.
char32_t DecodeUtf8(std::string_view s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
        ++i;
        return 0xFFFD;
    }
    // The lead byte gives its low bits and each continuation byte six more: E2 82 AC becomes
    // 0x20AC.
    char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    for (int k = 1; k < len; ++k) {
        unsigned char cc = static_cast<unsigned char>(s[i + k]);
        if ((cc >> 6) != 2) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += len;
    return cp;
}

// A tag starting at s[i] == '<': its kind and length when well formed.
enum class Tag { None, ColorOpen, ColorClose, BoldOpen, BoldClose };
// Names must match exactly, including case. len is written even when the result is None, so
// callers have to check the tag before using it.
Tag ReadTag(std::string_view s, size_t i, size_t& len, Color& color) {
    size_t close = s.find('>', i);
    if (close == std::string_view::npos) return Tag::None;
    std::string_view body = s.substr(i + 1, close - i - 1);
    len = close - i + 1;
    if (body == "b") return Tag::BoldOpen;
    if (body == "/b") return Tag::BoldClose;
    if (body == "/color") return Tag::ColorClose;
    constexpr std::string_view kColor = "color=";
    if (body.substr(0, kColor.size()) == kColor) {
        std::string_view value = body.substr(kColor.size());
        // The length check keeps a lone quote from serving as both the opening and the closing
        // one.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
            value = value.substr(1, value.size() - 2);
        if (Color::TryParseHtmlString(value, color)) return Tag::ColorOpen;
    }
    return Tag::None;
}

}  // namespace

void RichText::Parse(std::string_view text, Color base, bool richText, std::vector<RichChar>& out) {
    out.clear();
    // Small fixed stacks: deeper nesting keeps the innermost colours it has room for.
    Color colors[16];
    int colorDepth = 0;
    int boldDepth = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (richText && text[i] == '<') {
            size_t len = 0;
            Color c;
            Tag tag = ReadTag(text, i, len, c);
            bool used = true;
            switch (tag) {
                case Tag::ColorOpen:
                    if (colorDepth < 16) colors[colorDepth] = c;
                    // Depth goes on counting past 16 though the colour is not stored, so closing
                    // tags still pair up: at depth 18 the sixteenth colour shows, and it takes
                    // three closings to reach the fifteenth.
                    ++colorDepth;
                    break;
                case Tag::ColorClose:
                    if (colorDepth > 0) --colorDepth;
                    else used = false;
                    break;
                case Tag::BoldOpen: ++boldDepth; break;
                case Tag::BoldClose:
                    if (boldDepth > 0) --boldDepth;
                    else used = false;
                    break;
                case Tag::None: used = false; break;
            }
            if (used) {
                i += len;
                continue;
            }
        }
        RichChar rc;
        // Moves i forward by at least one byte, even on malformed input, so the loop ends.
        rc.codepoint = DecodeUtf8(text, i);
        // Colour and bold are counted separately, so their tags may overlap without being properly
        // nested.
        rc.color = colorDepth > 0 ? colors[std::min(colorDepth, 16) - 1] : base;
        rc.bold = boldDepth > 0;
        out.push_back(rc);
    }
}

std::string RichText::Strip(std::string_view text) {
    std::string out;
    size_t i = 0;
    while (i < text.size()) {
        size_t len = 0;
        Color c;
        if (text[i] == '<' && ReadTag(text, i, len, c) != Tag::None) {
            i += len;
            continue;
        }
        // Copying single bytes keeps UTF-8 intact, as the bytes of a multi-byte sequence are 0x80
        // or above and cannot be mistaken for '<'.
        out.push_back(text[i++]);
    }
    return out;
}

}  // namespace heft
