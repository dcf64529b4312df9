/*
 * Lays out text as one quad per visible glyph, in font pixels with y up, and scales the corners to
 * metres as they are written. Build measures the lines first, because anchoring and alignment
 * depend on the widest one, then walks the text again to place glyphs. GetGeometry keeps the mesh
 * between frames and stores copies of the inputs it compares to decide on a rebuild.
 */
#include "engine/render/TextMesh.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/render/FontAtlas.h"
#include "engine/render/Mesh.h"
#include "engine/render/QuadBuilder.h"
#include "engine/render/RenderMath.h"

namespace heft {

TextMesh::TextMesh() : mesh_(std::make_unique<Mesh>()) {}
TextMesh::~TextMesh() = default;

// Must ask for the same font and size as Build, since the glyph texture coordinates refer to that
// atlas.
Texture* TextMesh::mainTextureOverride() const {
    FontAtlas* f = FontAtlas::Builtin(font, fontSize);
    return f ? f->texture() : nullptr;
}

bool TextMesh::Build(Mesh& out) {
    FontAtlas* f = FontAtlas::Builtin(font, fontSize);
    if (!f) return false;
    // Dividing by the line height makes fontSize affect sharpness and not world size:
    // characterSize 1 with an 80 pixel line gives 0.0125 metres per pixel.
    const float scale = characterSize / f->lineHeight();
    const float lineStep = f->lineHeight() * lineSpacing;
    int lines = 1;
    for (char ch : text) lines += ch == '\n';
    float blockH = lineStep * static_cast<float>(lines - 1) + f->ascender();
    // Relies on the order of TextAnchor, three columns to a row: MiddleRight is 5, so column 2 of
    // row 1.
    int col = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
    // The top of the block relative to the anchor, in pixels.
    float top = row == 0 ? 0.0f : row == 1 ? blockH * 0.5f : blockH;
    float maxW = 0;
    // Running up to and including size() visits an empty last line too; s = e + 1 then passes the
    // end and stops the loop.
    for (size_t s = 0; s <= text.size();) {
        size_t e = text.find('\n', s);
        if (e == std::string::npos) e = text.size();
        float w = f->MeasureLine(std::string_view(text).substr(s, e - s));
        if (w > maxW) maxW = w;
        s = e + 1;
    }
    float blockLeft = col == 0 ? 0.0f : col == 1 ? -maxW * 0.5f : -maxW;
    QuadBuilder q(out);
    // Glyph heights are measured from the baseline, which lies one ascender below the top of the
    // block.
    float baseline = top - f->ascender();
    size_t i = 0;
    std::string_view sv(text);
    while (i <= sv.size()) {
        size_t e = sv.find('\n', i);
        if (e == std::string_view::npos) e = sv.size();
        std::string_view line = sv.substr(i, e - i);
        float w = f->MeasureLine(line);
        // The anchor places the block and the alignment places each line within it: centred both
        // ways with maxW 100 and a line of 60, x starts at -50 + 20 = -30.
        float x = blockLeft + (alignment == TextAlignment::Left ? 0.0f : alignment == TextAlignment::Center ? (maxW - w) * 0.5f : maxW - w);
        size_t k = 0;
        char32_t prev = 0;
        while (k < line.size()) {
            // Moves k past the bytes of one character, which is what advances this loop.
            char32_t c = FontAtlas::NextCodepoint(line, k);
            // prev is 0 at the start of a line, so no kerning reaches across a line break.
            if (prev) x += f->Kerning(prev, c);
            const FontAtlas::Glyph& g = f->GetGlyph(c);
            // Glyphs without a picture, such as a space, add no quad but still advance x.
            if (g.width > 0 && g.height > 0) {
                float x0 = (x + g.bearingX) * scale, x1 = (x + g.bearingX + g.width) * scale;
                // bearingY is the top of the glyph above the baseline, so subtracting the height
                // gives its bottom edge, below the baseline for letters with a tail.
                float y1 = (baseline + g.bearingY) * scale, y0 = (baseline + g.bearingY - g.height) * scale;
                q.Quad({x0, y0, 0}, {x1, y0, 0}, {x1, y1, 0}, {x0, y1, 0}, g.uv0, g.uv1, color, {0, 0, -1});
            }
            x += g.advance;
            prev = c;
        }
        baseline -= lineStep;
        i = e + 1;
    }
    return true;
}

bool TextMesh::GetGeometry(const Camera&, Mesh*& m, Matrix4x4& model) {
    if (text.empty()) return false;
    if (builtText_ != text || builtColor_ != color || builtSize_ != fontSize || builtCharSize_ != characterSize ||
        builtAnchor_ != anchor || builtAlign_ != alignment) {
        // The copies are updated only after a successful build, so a font that failed to load is
        // tried again on the next call.
        if (!Build(*mesh_)) return false;
        builtText_ = text;
        builtColor_ = color;
        builtSize_ = fontSize;
        builtCharSize_ = characterSize;
        builtAnchor_ = anchor;
        builtAlign_ = alignment;
    }
    m = mesh_.get();
    model = transform()->localToWorldMatrix();
    return true;
}

// Measures the last built mesh without laying out text, so it falls back to the base class before
// the first build.
Bounds TextMesh::bounds() const {
    if (mesh_->vertices.empty()) return Renderer::bounds();
    return TransformBounds(mesh_->bounds(), transform()->localToWorldMatrix());
}

void TextMesh::Reflect(TypeBuilder<TextMesh>& t) {
    t.Base<Renderer>()
        .Field("text", &TextMesh::text)
        .Field("font", &TextMesh::font)
        .Field("fontSize", &TextMesh::fontSize)
        .Field("characterSize", &TextMesh::characterSize)
        .Field("anchor", &TextMesh::anchor)
        .Field("alignment", &TextMesh::alignment)
        .Field("color", &TextMesh::color)
        .Field("lineSpacing", &TextMesh::lineSpacing);
}

}  // namespace heft
