#pragma once
// A FreeType face with one glyph atlas per pixel size. Text asks for glyphs at the size
// they cover on screen (font size times the canvas scale), so text is crisp at any
// resolution. Fonts are found by name: content/fonts/NAME.ttf, else the system's DejaVu
// folder; names are plain file names (no folders), so content cannot point elsewhere.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace heft {

struct GlyphInfo {
    float advance = 0;             // pixels
    float bearingX = 0, bearingY = 0;  // pen to the bitmap's left and top edge, pixels
    float width = 0, height = 0;   // bitmap size, pixels
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    bool valid = false;
};

class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    static constexpr const char* kDefault = "DejaVuSans-Bold";
    // Null (with one logged error naming the font and reason) when it cannot be loaded.
    static Font* Get(std::string_view name);
    static void SetContentRoot(std::string dir);

    const std::string& name() const { return name_; }
    // Glyph at a pixel size (rasterised into that size's atlas on first use).
    const GlyphInfo& Glyph(char32_t codepoint, int pixelSize);
    Texture* Atlas(int pixelSize);
    // Line advance and ascender at a pixel size.
    float LineHeight(int pixelSize);
    float Ascender(int pixelSize);

private:
    Font() = default;
    struct SizeAtlas {
        std::unique_ptr<Texture> texture;
        int penX = 1, penY = 1, rowHeight = 0;
        float lineHeight = 0, ascender = 0;
        std::unordered_map<char32_t, GlyphInfo> glyphs;
        bool fullReported = false;
    };
    SizeAtlas& AtlasFor(int pixelSize);
    std::string name_;
    void* library_ = nullptr;  // FT_Library
    void* face_ = nullptr;     // FT_Face
    std::map<int, std::unique_ptr<SizeAtlas>> atlases_;
};

}  // namespace heft
