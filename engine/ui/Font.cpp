/*
 * Loads fonts by name, keeps them for the life of the program and turns characters into glyph
 * images on demand. Get answers from a shared cache that also remembers failed names. Each pixel
 * size gets its own atlas when first asked for, and Glyph rasterises a character into it once,
 * then returns the stored record. All sizes of a font share one FreeType face, so the face's
 * current size must be set before a glyph is loaded.
 */
#include "engine/ui/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "engine/core/Debug.h"
#include "engine/ui/Sprite.h"

namespace heft {

namespace {
constexpr int kAtlasSize = 1024;
std::string& ContentRoot() {
    static std::string root = "content";
    return root;
}
std::map<std::string, std::unique_ptr<Font>, std::less<>>& Cache() {
    static std::map<std::string, std::unique_ptr<Font>, std::less<>> c;
    return c;
}
}  // namespace

// Names already in the cache, failed ones included, are not looked up again, so a new root matters
// only for names first asked for later.
void Font::SetContentRoot(std::string dir) { ContentRoot() = std::move(dir); }

// The face goes first, because closing the library also frees the faces opened from it. Either
// pointer can be null when Get gave up halfway.
Font::~Font() {
    if (face_) FT_Done_Face(static_cast<FT_Face>(face_));
    if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

Font* Font::Get(std::string_view name) {
    auto& cache = Cache();
    if (auto it = cache.find(name); it != cache.end()) return it->second.get();
    std::unique_ptr<Font> font;
    auto fail = [&](const std::string& reason) {
        Debug::LogError(Str("Font: ", name, ": ", reason));
        cache.emplace(std::string(name), nullptr);  // one error per name
        return nullptr;
    };
    // Checked before any path is built. Two dots are refused anywhere in the name, so "a..b" fails
    // as well.
    if (name.empty() || name.find_first_of("/\\") != std::string_view::npos || name.find("..") != std::string_view::npos)
        return fail("a font is named by its file name without folders");
    namespace fs = std::filesystem;
    std::string file = std::string(name) + ".ttf";
    fs::path path = fs::path(ContentRoot()) / "fonts" / file;
    // With an error code, exists reports a file system error as false instead of throwing.
    std::error_code ec;
    if (!fs::exists(path, ec)) path = fs::path("/usr/share/fonts/truetype/dejavu") / file;
    if (!fs::exists(path, ec)) return fail("no such font in content/fonts or the system fonts");
    // The local pointer owns the font until it enters the cache, so a failure below destroys it
    // and the destructor releases whatever was already opened.
    font.reset(new Font());
    font->name_ = std::string(name);
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) return fail("FreeType failed to start");
    font->library_ = lib;
    FT_Face face = nullptr;
    if (FT_New_Face(lib, path.string().c_str(), 0, &face) != 0) return fail("not a readable font file");
    font->face_ = face;
    Font* raw = font.get();
    cache.emplace(std::string(name), std::move(font));
    return raw;
}

Font::SizeAtlas& Font::AtlasFor(int pixelSize) {
    auto& slot = atlases_[pixelSize];
    if (!slot) {
        slot = std::make_unique<SizeAtlas>();
        // White glyphs: the coverage goes in alpha.
        std::vector<uint8_t> px(static_cast<size_t>(kAtlasSize) * kAtlasSize * 4, 0);
        for (size_t i = 0; i < px.size(); i += 4) px[i] = px[i + 1] = px[i + 2] = 255;
        slot->texture = Sprite::MakeTexture(kAtlasSize, kAtlasSize, std::move(px));
        FT_Face face = static_cast<FT_Face>(face_);
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
        // FreeType gives these metrics in 1/64 pixel: 1216 means 19 pixels.
        slot->lineHeight = static_cast<float>(face->size->metrics.height) / 64.0f;
        slot->ascender = static_cast<float>(face->size->metrics.ascender) / 64.0f;
    }
    return *slot;
}

Texture* Font::Atlas(int pixelSize) { return AtlasFor(pixelSize).texture.get(); }
float Font::LineHeight(int pixelSize) { return AtlasFor(pixelSize).lineHeight; }
float Font::Ascender(int pixelSize) { return AtlasFor(pixelSize).ascender; }

const GlyphInfo& Font::Glyph(char32_t cp, int pixelSize) {
    SizeAtlas& a = AtlasFor(pixelSize);
    if (auto it = a.glyphs.find(cp); it != a.glyphs.end()) return it->second;
    GlyphInfo g;
    FT_Face face = static_cast<FT_Face>(face_);
    // AtlasFor sets the size only when it creates an atlas, and the face may have served another
    // size since.
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
    // When loading fails, the empty record with valid false is still stored below, so the
    // character is not tried again.
    if (FT_Load_Char(face, cp, FT_LOAD_RENDER) == 0) {
        const FT_Bitmap& bm = face->glyph->bitmap;
        const int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
        g.advance = static_cast<float>(face->glyph->advance.x) / 64.0f;
        g.bearingX = static_cast<float>(face->glyph->bitmap_left);
        g.bearingY = static_cast<float>(face->glyph->bitmap_top);
        g.width = static_cast<float>(w);
        g.height = static_cast<float>(h);
        g.valid = true;
        if (w > 0 && h > 0) {
            // Glyphs fill rows from the left with a one-pixel gap. At penX 1000 a glyph 30 wide
            // would need 1031, so it moves to a new row, above the tallest glyph of the last one.
            if (a.penX + w + 1 > kAtlasSize) {
                a.penX = 1;
                a.penY += a.rowHeight + 1;
                a.rowHeight = 0;
            }
            if (a.penY + h + 1 > kAtlasSize || w + 2 > kAtlasSize) {
                if (!a.fullReported) Debug::LogError(Str("Font: ", name_, ": glyph atlas full at size ", pixelSize));
                a.fullReported = true;
                // The record stays valid and keeps its advance, so the pen still moves on past a
                // glyph that has no image.
                g.width = g.height = 0;
            } else {
                // The atlas is stored bottom row first: bitmap row 0 (top) goes highest.
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) {
                        // With penY 1 and h 10, bitmap row 0 lands on atlas row 10 and bitmap row
                        // 9 on row 1.
                        int ty = a.penY + (h - 1 - y);
                        a.texture->pixels()[(static_cast<size_t>(ty) * kAtlasSize + a.penX + x) * 4 + 3] =
                            bm.buffer[y * bm.pitch + x];
                    }
                g.u0 = static_cast<float>(a.penX) / kAtlasSize;
                g.u1 = static_cast<float>(a.penX + w) / kAtlasSize;
                g.v0 = static_cast<float>(a.penY) / kAtlasSize;
                g.v1 = static_cast<float>(a.penY + h) / kAtlasSize;
                a.penX += w + 1;
                a.rowHeight = std::max(a.rowHeight, h);
                a.texture->Apply();
            }
        }
    }
    // Growing an unordered_map does not move its elements, so references handed out earlier stay
    // good.
    return a.glyphs.emplace(cp, g).first->second;
}

}  // namespace heft
