#pragma once
// Text in a rectangle: font by name, size in canvas units, colour, alignment, explicit
// and automatic line breaks, overflow, and colour/bold markup (see RichText). Glyphs are
// rasterised at their on-screen pixel size. A bold run uses the font's "-Bold" face
// when the font has one.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/TextAnchor.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace heft {

template <class T>
class TypeBuilder;


class Font;

enum class HorizontalWrapMode { Wrap = 0, Overflow = 1 };
enum class VerticalWrapMode { Truncate = 0, Overflow = 1 };

class Text : public Graphic {
public:
    const std::string& text() const { return text_; }
    void SetText(std::string t);
    // The same, written into the text's own string (it keeps its room): for text set
    // again and again, such as a countdown.
    void AssignText(std::string_view t);
    void ReserveText(size_t n) { text_.reserve(n); }
    const std::string& font() const { return font_; }
    void SetFont(std::string name);
    int fontSize() const { return fontSize_; }
    void SetFontSize(int s);
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a);
    bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool r);
    HorizontalWrapMode horizontalOverflow() const { return hOverflow_; }
    void SetHorizontalOverflow(HorizontalWrapMode m);
    VerticalWrapMode verticalOverflow() const { return vOverflow_; }
    void SetVerticalOverflow(VerticalWrapMode m);
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s);

    Texture* mainTexture() const override { return atlas_; }
    // Lines of the last layout (after wrapping and truncation).
    int lineCount() const { return lineCount_; }
    // Width of the widest line of the last layout, canvas units.
    float preferredWidth() const { return preferredWidth_; }

    static void Reflect(TypeBuilder<Text>& t);

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    struct Line {
        size_t begin, end;  // in chars_
        float width;
    };
    float Advance(const RichChar& c, int px);
    Font* FaceFor(bool bold) const;

    std::string text_;
    std::string font_ = "DejaVuSans-Bold";
    int fontSize_ = 40;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = true;
    HorizontalWrapMode hOverflow_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode vOverflow_ = VerticalWrapMode::Truncate;
    float lineSpacing_ = 1.0f;

    Texture* atlas_ = nullptr;
    int lineCount_ = 0;
    float preferredWidth_ = 0;
    std::vector<RichChar> chars_;
    std::vector<Line> lines_;
};

}  // namespace heft
