#pragma once
// A FreeType face rasterised at one pixel size into a growing glyph atlas (white with
// coverage in alpha). World text and the UI lay out glyphs from it.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/math/Vector2.h"

namespace heft {

class Texture;

class FontAtlas {
public:
    struct Glyph {
        float advance = 0;                  // pixels
        float bearingX = 0, bearingY = 0;  // pen to the bitmap's left and top edges
        float width = 0, height = 0;
        Vector2 uv0, uv1;  // bottom-left and top-right in the atlas
        bool valid = false;
    };
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    static constexpr const char* kDefaultPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    // Null with `error` naming the file and reason.
    static std::unique_ptr<FontAtlas> Load(const std::string& path, int pixelSize, std::string& error);
    // Shared atlases of the DejaVu faces ("DejaVuSans", "DejaVuSans-Bold") at a size.
    static FontAtlas* Builtin(std::string_view name, int pixelSize);

    int pixelSize() const { return pixelSize_; }
    float lineHeight() const { return lineHeight_; }
    float ascender() const { return ascender_; }
    const Glyph& GetGlyph(char32_t codepoint);
    float Kerning(char32_t left, char32_t right);
    Texture* texture() const { return texture_.get(); }
    // Width in pixels of one line of UTF-8 text.
    float MeasureLine(std::string_view utf8);
    // Next code point of UTF-8 text at `i` (advancing it); U+FFFD for a bad sequence.
    static char32_t NextCodepoint(std::string_view s, size_t& i);

private:
    FontAtlas();
    bool Rasterise(char32_t c, Glyph& g);
    int pixelSize_ = 0;
    float lineHeight_ = 0, ascender_ = 0;
    void* library_ = nullptr;
    void* face_ = nullptr;
    std::unique_ptr<Texture> texture_;
    int penX_ = 1, penY_ = 1, rowHeight_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
    bool fullReported_ = false;
};

}  // namespace heft
