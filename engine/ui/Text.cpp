/*
 * Lays out marked-up characters in a rectangle and emits one textured quad per visible glyph. The
 * setters store a value and mark the vertices dirty; the work is done in OnPopulateMesh, which
 * parses, breaks lines, drops those that do not fit, aligns and draws. Layout runs in screen
 * pixels and is converted to canvas units only on output. The line count, preferred width and
 * atlas are left behind by that pass, so they describe the last layout, not a text set since.
 */
#include "engine/ui/Text.h"

#include "engine/reflect/TypeBuilder.h"
#include <algorithm>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/RectTransform.h"

namespace heft {

void Text::SetText(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    SetVerticesDirty();
}
void Text::AssignText(std::string_view t) {
    if (t == text_) return;
    text_.assign(t);
    SetVerticesDirty();
}
void Text::SetFont(std::string name) {
    font_ = std::move(name);
    SetVerticesDirty();
}
void Text::SetFontSize(int s) {
    // Keeps the size in 1 to 1000, so a size of 0 becomes 1.
    fontSize_ = std::clamp(s, 1, 1000);
    SetVerticesDirty();
}
void Text::SetAlignment(TextAnchor a) {
    alignment_ = a;
    SetVerticesDirty();
}
void Text::SetSupportRichText(bool r) {
    richText_ = r;
    SetVerticesDirty();
}
void Text::SetHorizontalOverflow(HorizontalWrapMode m) {
    hOverflow_ = m;
    SetVerticesDirty();
}
void Text::SetVerticalOverflow(VerticalWrapMode m) {
    vOverflow_ = m;
    SetVerticesDirty();
}
void Text::SetLineSpacing(float s) {
    lineSpacing_ = s;
    SetVerticesDirty();
}

// Null only when the base font itself is missing; a missing bold sibling falls back to the base
// face. "DejaVuSans" looks for "DejaVuSans-Bold", while a name already ending in "-Bold" is
// returned as it is.
Font* Text::FaceFor(bool bold) const {
    Font* base = Font::Get(font_);
    if (!bold || !base) return base;
    // The demo's default face is already bold; other faces look for a "-Bold" sibling.
    if (font_.size() > 5 && font_.compare(font_.size() - 5, 5, "-Bold") == 0) return base;
    Font* b = Font::Get(font_ + "-Bold");
    return b ? b : base;
}

float Text::Advance(const RichChar& c, int px) {
    Font* f = FaceFor(c.bold);
    return f ? f->Glyph(c.codepoint, px).advance : 0.0f;
}

void Text::OnPopulateMesh(VertexHelper& vh) {
    // Reset before the early return, so that a missing font leaves no results of an older layout.
    lineCount_ = 0;
    preferredWidth_ = 0;
    atlas_ = nullptr;
    Font* font = Font::Get(font_);
    RectTransform* rt = rectTransform();
    if (!font || !rt) return;
    Canvas* cv = canvas();
    const float scale = cv ? cv->scaleFactor() : 1.0f;
    // Size 40 on a canvas scaled by 1.5 is rasterised at 60 px, and toUnits brings the quads back
    // to canvas units.
    const int px = std::max(1, static_cast<int>(std::lround(static_cast<float>(fontSize_) * scale)));
    const float toUnits = 1.0f / scale;
    atlas_ = font->Atlas(px);
    // Bold runs from another face would need a second atlas: they use the base face's
    // atlas only when it is the same face (the default), otherwise they stay regular.
    const bool boldFaceShared = FaceFor(true) == font;

    RichText::Parse(text_, color(), richText_, chars_);
    const Rect r = rt->rect();
    const float maxWidth = r.width / toUnits;  // in pixels
    const bool wrap = hOverflow_ == HorizontalWrapMode::Wrap;

    // Break into lines: explicit '\n', and at the last space before the width runs out.
    lines_.clear();
    // SIZE_MAX means that the current line has no space to break at.
    size_t lineStart = 0, lastSpace = SIZE_MAX;
    float width = 0, widthAtSpace = 0;
    for (size_t i = 0; i < chars_.size(); ++i) {
        RichChar& c = chars_[i];
        // Cleared before the character is measured, so that widths, glyphs and atlas all come from
        // the same face.
        if (!boldFaceShared) c.bold = false;
        if (c.codepoint == '\n') {
            lines_.push_back({lineStart, i, width});
            lineStart = i + 1;
            width = 0;
            lastSpace = SIZE_MAX;
            continue;
        }
        float adv = Advance(c, px);
        // The 0.01 absorbs rounding when text fits exactly. A line's first character is never
        // pushed off it, however narrow the rectangle, and a space never causes a break. With 10
        // px characters and 75 px of room, "one two three" reaches 80 after its second space; the
        // next 't' then ends the first line as "one two", 70 px wide.
        if (wrap && width + adv > maxWidth + 0.01f && i > lineStart && c.codepoint != ' ') {
            if (lastSpace != SIZE_MAX) {
                lines_.push_back({lineStart, lastSpace, widthAtSpace});
                lineStart = lastSpace + 1;
                width = 0;
                // The characters between the space and i move to the new line, so their widths are
                // added up again.
                for (size_t k = lineStart; k < i; ++k) width += Advance(chars_[k], px);
            } else {
                // A word longer than the whole line is split in front of this character.
                lines_.push_back({lineStart, i, width});
                lineStart = i;
                width = 0;
            }
            lastSpace = SIZE_MAX;
        }
        if (c.codepoint == ' ') {
            lastSpace = i;
            // Taken before the space's own advance is added, so the line's width leaves it out.
            widthAtSpace = width;
        }
        width += adv;
    }
    // Runs for empty text too, which gives one empty line, as does a '\n' at the end.
    lines_.push_back({lineStart, chars_.size(), width});

    const float lineH = font->LineHeight(px) * lineSpacing_;
    const float ascender = font->Ascender(px);
    size_t shown = lines_.size();
    if (vOverflow_ == VerticalWrapMode::Truncate && lineH > 0) {
        // 150 px of height with 60 px lines fits 2. When not even one line fits, nothing is drawn.
        size_t fit = static_cast<size_t>(std::floor((r.height / toUnits + 0.01f) / lineH));
        shown = std::min(shown, std::max<size_t>(fit, 0));
    }
    lineCount_ = static_cast<int>(shown);
    const float blockH = static_cast<float>(shown) * lineH;
    // The anchor value counts along rows of three: 5 gives column 2 (right) and row 1 (middle).
    const int col = static_cast<int>(alignment_) % 3, row = static_cast<int>(alignment_) / 3;
    const float rectH = r.height / toUnits, rectW = r.width / toUnits;
    // Top of the text block, in pixels from the rectangle's bottom.
    float top = row == 0 ? rectH : row == 1 ? (rectH + blockH) * 0.5f : blockH;
    // Markup replaces the text's colour (keeping its alpha); the tint multiplies both.
    const Color tint = tintColor() * Color(1, 1, 1, color().a);

    for (size_t li = 0; li < shown; ++li) {
        const Line& ln = lines_[li];
        // Trailing spaces do not count for alignment.
        float lw = ln.width;
        for (size_t k = ln.end; k > ln.begin && chars_[k - 1].codepoint == ' ';) lw -= Advance(chars_[--k], px);
        preferredWidth_ = std::max(preferredWidth_, lw * toUnits);
        float x = col == 0 ? 0 : col == 1 ? (rectW - lw) * 0.5f : rectW - lw;
        x = std::round(x);
        // Rounded to whole pixels, as is the line's starting x, so that glyphs sit on the pixel
        // grid and stay sharp.
        const float baseline = std::round(top - ascender - static_cast<float>(li) * lineH);
        for (size_t k = ln.begin; k < ln.end; ++k) {
            const RichChar& c = chars_[k];
            Font* f = FaceFor(c.bold);
            const GlyphInfo& g = f->Glyph(c.codepoint, px);
            // Glyphs with no area, such as a space, add no quad but still advance x.
            if (g.width > 0 && g.height > 0) {
                // y points up: bearingY is the height of the glyph's top above the baseline, and
                // its own height is taken off to get the bottom.
                Vector2 mn{x + g.bearingX, baseline + g.bearingY - g.height};
                Vector2 mx{mn.x + g.width, baseline + g.bearingY};
                Vector2 off{r.x, r.y};
                vh.AddQuad(mn * toUnits + off, mx * toUnits + off, {g.u0, g.v0}, {g.u1, g.v1},
                           Color32::From(c.color * tint));
            }
            x += g.advance;
        }
    }
}

void Text::Reflect(TypeBuilder<Text>& t) {
    // Bound through the setters, so a value written by reflection also marks the mesh dirty and
    // the font size is clamped.
    t.Base<Graphic>()
        .Property("text", &Text::text, &Text::SetText)
        .Property("font", &Text::font, &Text::SetFont)
        .Property("fontSize", &Text::fontSize, &Text::SetFontSize)
        .Property("alignment", &Text::alignment, &Text::SetAlignment)
        .Property("supportRichText", &Text::supportRichText, &Text::SetSupportRichText)
        .Property("horizontalOverflow", &Text::horizontalOverflow, &Text::SetHorizontalOverflow)
        .Property("verticalOverflow", &Text::verticalOverflow, &Text::SetVerticalOverflow)
        .Property("lineSpacing", &Text::lineSpacing, &Text::SetLineSpacing)
        .Method("SetText", &Text::SetText);
}

}  // namespace heft
