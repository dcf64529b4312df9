/*
 * Opens a font with FreeType and rasterises glyphs on demand into one fixed-size texture. GetGlyph
 * is the entry point: it answers from its cache or has Rasterise pack the bitmap into the atlas,
 * so each code point is attempted once per atlas. MeasureLine decodes text with NextCodepoint and
 * sums advances and kerning, and it fills the atlas as a side effect. Builtin keeps its atlases in
 * a static cache that owns them.
 */
#include "engine/render/FontAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/render/Texture.h"

namespace heft {

namespace {
// Side length in pixels. At four bytes a pixel the atlas takes 4 MiB, and space once given to a
// glyph is not reclaimed.
constexpr int kAtlasSize = 1024;
}

FontAtlas::FontAtlas() = default;

FontAtlas::~FontAtlas() {
    // The face goes first, because closing the library also destroys the faces opened from it.
    if (face_) FT_Done_Face(static_cast<FT_Face>(face_));
    if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

std::unique_ptr<FontAtlas> FontAtlas::Load(const std::string& path, int pixelSize, std::string& error) {
    std::unique_ptr<FontAtlas> f(new FontAtlas());
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) {
        error = "FreeType failed to start";
        return nullptr;
    }
    // Stored at once, so the destructor frees it if a later step returns early.
    f->library_ = lib;
    FT_Face face = nullptr;
    if (FT_New_Face(lib, path.c_str(), 0, &face) != 0) {
        error = path + ": cannot open the font file";
        return nullptr;
    }
    f->face_ = face;
    // Kept within 4 to 256, so pixelSize() can differ from the size asked for.
    f->pixelSize_ = pixelSize < 4 ? 4 : (pixelSize > 256 ? 256 : pixelSize);
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(f->pixelSize_));
    // FreeType metrics are in 64ths of a pixel: 1216 means 19 pixels.
    f->lineHeight_ = static_cast<float>(face->size->metrics.height) / 64.0f;
    f->ascender_ = static_cast<float>(face->size->metrics.ascender) / 64.0f;
    std::vector<uint8_t> clear(static_cast<size_t>(kAtlasSize) * kAtlasSize * 4, 0);
    // Transparent texels are white too, so filtering at a glyph's edge does not mix in black.
    for (size_t i = 0; i < clear.size(); i += 4) clear[i] = clear[i + 1] = clear[i + 2] = 255;
    f->texture_ = Texture::Create(kAtlasSize, kAtlasSize, clear.data());
    f->texture_->wrapMode = TextureWrapMode::Clamp;
    f->texture_->SetName("FontAtlas");
    return f;
}

FontAtlas* FontAtlas::Builtin(std::string_view name, int pixelSize) {
    static std::map<std::pair<std::string, int>, std::unique_ptr<FontAtlas>> cache;
    auto key = std::make_pair(std::string(name), pixelSize);
    auto it = cache.find(key);
    if (it != cache.end()) return it->second.get();
    // Any name other than the bold one gets the regular face.
    const char* path = name == "DejaVuSans-Bold" ? kBoldPath : kDefaultPath;
    std::string error;
    auto f = Load(path, pixelSize, error);
    if (!f) {
        Debug::LogError("font " + std::string(name) + ": " + error);
        // A failure is cached as null, so it is logged once and the file is not opened again for
        // this name and size.
        cache.emplace(key, nullptr);
        return nullptr;
    }
    return cache.emplace(key, std::move(f)).first->second.get();
}

bool FontAtlas::Rasterise(char32_t c, Glyph& g) {
    FT_Face face = static_cast<FT_Face>(face_);
    if (FT_Load_Char(face, c, FT_LOAD_RENDER) != 0) return false;
    FT_GlyphSlot s = face->glyph;
    const FT_Bitmap& bm = s->bitmap;
    int w = static_cast<int>(bm.width), h = static_cast<int>(bm.rows);
    g.advance = static_cast<float>(s->advance.x) / 64.0f;
    g.bearingX = static_cast<float>(s->bitmap_left);
    g.bearingY = static_cast<float>(s->bitmap_top);
    g.width = static_cast<float>(w);
    g.height = static_cast<float>(h);
    g.valid = true;
    // A space has an advance but no bitmap, so it is valid and takes no room in the atlas.
    if (w == 0 || h == 0) return true;
    // Shelf packing with a one-pixel gutter against bleeding.
    if (penX_ + w + 1 > kAtlasSize) {
        penX_ = 1;
        penY_ += rowHeight_ + 1;
        rowHeight_ = 0;
    }
    if (penY_ + h + 1 > kAtlasSize) {
        if (!fullReported_) Debug::LogWarning("font atlas full: glyphs beyond this point are not drawn");
        fullReported_ = true;
        // The advance is kept, so text is still spaced correctly around the glyph that is not
        // drawn.
        g.width = g.height = 0;
        return true;
    }
    auto& px = texture_->pixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // FreeType rows go top-down; the atlas is bottom row first.
            int ty = kAtlasSize - 1 - (penY_ + y);
            px[(static_cast<size_t>(ty) * kAtlasSize + static_cast<size_t>(penX_ + x)) * 4 + 3] =
                bm.buffer[static_cast<size_t>(y) * static_cast<size_t>(bm.pitch < 0 ? -bm.pitch : bm.pitch) +
                          static_cast<size_t>(x)];
        }
    float inv = 1.0f / kAtlasSize;
    // The pen counts down from the top while v counts up from the bottom. With penY_ 1 and a
    // height of 20, v runs from 1003/1024 to 1023/1024.
    g.uv0 = {static_cast<float>(penX_) * inv, static_cast<float>(kAtlasSize - (penY_ + h)) * inv};
    g.uv1 = {static_cast<float>(penX_ + w) * inv, static_cast<float>(kAtlasSize - penY_) * inv};
    penX_ += w + 1;
    if (h > rowHeight_) rowHeight_ = h;
    texture_->Apply();
    return true;
}

const FontAtlas::Glyph& FontAtlas::GetGlyph(char32_t c) {
    auto it = glyphs_.find(c);
    if (it != glyphs_.end()) return it->second;
    Glyph g;
    if (!Rasterise(c, g)) g = Glyph{};
    // A failed glyph is stored as invalid with zero advance and not tried again. The reference
    // survives later insertions, since unordered_map does not move its elements.
    return glyphs_.emplace(c, g).first->second;
}

float FontAtlas::Kerning(char32_t l, char32_t r) {
    FT_Face face = static_cast<FT_Face>(face_);
    if (!FT_HAS_KERNING(face)) return 0;
    FT_Vector k;
    if (FT_Get_Kerning(face, FT_Get_Char_Index(face, l), FT_Get_Char_Index(face, r), FT_KERNING_DEFAULT, &k) != 0)
        return 0;
    return static_cast<float>(k.x) / 64.0f;
}

float FontAtlas::MeasureLine(std::string_view s) {
    float w = 0;
    size_t i = 0;
    char32_t prev = 0;
    while (i < s.size()) {
        char32_t c = NextCodepoint(s, i);
        if (c == '\n') break;
        // The first character has nothing to its left to kern against.
        if (prev) w += Kerning(prev, c);
        w += GetGlyph(c).advance;
        prev = c;
    }
    return w;
}

char32_t FontAtlas::NextCodepoint(std::string_view s, size_t& i) {
    // The caller must ensure that i is inside the text. This byte is always consumed, so even bad
    // input moves forward.
    auto b = static_cast<unsigned char>(s[i++]);
    if (b < 0x80) return b;
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
    if (extra < 0) return 0xFFFD;
    // Keeps the payload bits of the lead byte. E2 82 AC has two extra bytes: the lead gives 2,
    // then 0x82, then 0x20AC, the euro sign.
    char32_t c = b & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The offending byte is not consumed, so decoding resumes there.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
        c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return c;
}

}  // namespace heft
