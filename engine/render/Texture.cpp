/*
 * Keeps an RGBA image with 8 bits per channel in memory and copies it to OpenGL only when
 * GpuHandle is asked for it. Images are loaded from disk, filled by the caller or generated, and
 * their pixels stay on the CPU after upload so they can be edited or sent again. An upload is
 * current while the stored version and GPU generation both match. The generators write through
 * SetPixel, and Builtin shares their results by name.
 */
#include "engine/render/Texture.h"

#include <epoxy/gl.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/math/Mathf.h"
#include "engine/render/Gpu.h"

namespace heft {

namespace {
// Rounds to the nearest step after clamping: 0.5 becomes 128, so reading it back gives about
// 0.502.
uint8_t Byte(float v) { return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f)); }
// An S-curve from 0 at e0 to 1 at e1. The edges must differ; the callers ensure it by keeping
// softness at 0.01 or more and feather at 1 or more.
float Smooth(float e0, float e1, float x) {
    float t = Mathf::Clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}
}  // namespace

Texture::~Texture() {
    // A handle from an earlier generation must not be deleted, as the same number may now name
    // another texture in the new context.
    if (gpuHandle_ && gpu::available() && gpuGeneration_ == gpu::generation()) {
        GLuint h = gpuHandle_;
        glDeleteTextures(1, &h);
    }
}

// Copies the data, so the caller may free it afterwards. Sizes below 1 become 1, and rgba must
// hold four bytes for each pixel of the resulting size. Without data the image is opaque white.
std::unique_ptr<Texture> Texture::Create(int w, int h, const uint8_t* rgba) {
    auto t = std::make_unique<Texture>();
    t->width_ = std::max(1, w);
    t->height_ = std::max(1, h);
    t->pixels_.assign(static_cast<size_t>(t->width_) * static_cast<size_t>(t->height_) * 4, 255);
    if (rgba) std::copy(rgba, rgba + t->pixels_.size(), t->pixels_.begin());
    return t;
}

std::unique_ptr<Texture> Texture::LoadPng(const std::string& path, std::string& error) {
    int w = 0, h = 0, n = 0;
    // Puts the bottom row first, which is where OpenGL expects v = 0. The flag is global to
    // stb_image, so it is set before every load.
    stbi_set_flip_vertically_on_load(1);
    // Asks for four channels whatever the image holds; n receives the original count and is not
    // used.
    unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 4);
    if (!data) {
        const char* why = stbi_failure_reason();
        error = path + ": cannot read the image (" + (why ? why : "unknown reason") + ")";
        return nullptr;
    }
    auto t = Create(w, h, data);
    stbi_image_free(data);
    auto slash = path.find_last_of('/');
    std::string name = path.substr(slash == std::string::npos ? 0 : slash + 1);
    // "art/hero.png" is named "hero"; a name without a dot is kept whole, since npos then takes
    // the full string.
    t->SetName(name.substr(0, name.find_last_of('.')));
    return t;
}

std::unique_ptr<Texture> Texture::Checker(int size, int cells, Color a, Color b) {
    auto t = Create(size, size);
    // Whole pixels per cell, at least 1: 64 over 8 gives cells of 8, while 10 over 4 gives cells
    // of 2 and so five across.
    int cell = std::max(1, size / std::max(1, cells));
    for (int y = 0; y < t->height_; ++y)
        for (int x = 0; x < t->width_; ++x) t->SetPixel(x, y, ((x / cell + y / cell) & 1) ? b : a);
    // Point sampling keeps the cell edges hard when enlarged.
    t->filterMode = FilterMode::Point;
    return t;
}

std::unique_ptr<Texture> Texture::RadialGradient(int size, Color inner, Color outer, float softness) {
    auto t = Create(size, size);
    // Softness is the share of the radius spent fading: 0.9 starts at 0.1 from the centre, 1 fades
    // all the way.
    float s = Mathf::Clamp(softness, 0.01f, 1.0f);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Pixel centres map to -1..1, so r is 1 at the middle of each side and above 1 in the
            // corners, which take the outer colour entirely.
            float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2 - 1;
            float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2 - 1;
            float r = std::sqrt(dx * dx + dy * dy);
            float k = Smooth(1.0f - s, 1.0f, r);
            t->SetPixel(x, y, Color::Lerp(inner, outer, k));
        }
    // Repeating would let linear filtering mix in the opposite edge.
    t->wrapMode = TextureWrapMode::Clamp;
    t->mipmaps = false;
    return t;
}

std::unique_ptr<Texture> Texture::RoundedRect(int w, int h, int radius, Color fill, int feather) {
    auto t = Create(w, h);
    // Capping the radius at half the shorter side keeps the lower clamp limit below from passing
    // the upper.
    float r = static_cast<float>(std::min(radius, std::min(w, h) / 2));
    float f = static_cast<float>(std::max(1, feather));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
            // The nearest point of the rectangle inset by the radius serves as centre. For 64 by
            // 64 with radius 16, pixel (0, 0) measures from (16, 16): 21.9 - 16 = 5.9, outside.
            float cx = Mathf::Clamp(px, r, static_cast<float>(w) - r);
            float cy = Mathf::Clamp(py, r, static_cast<float>(h) - r);
            float d = std::sqrt((px - cx) * (px - cx) + (py - cy) * (py - cy)) - r;  // < 0 inside
            Color c = fill;
            // The feather lies inside the outline, on straight sides as well: with feather 2, a
            // pixel 0.5 inside keeps about 0.16 of its alpha.
            c.a *= 1.0f - Smooth(-f, 0.0f, d);
            t->SetPixel(x, y, c);
        }
    t->wrapMode = TextureWrapMode::Clamp;
    t->mipmaps = false;
    return t;
}

// Creates each texture on first request and owns it until the program ends, so callers must not
// delete it, and an edit shows for every user of that name. Unknown names return null.
Texture* Texture::Builtin(const std::string& name) {
    static std::map<std::string, std::unique_ptr<Texture>> cache;
    auto it = cache.find(name);
    if (it != cache.end()) return it->second.get();
    std::unique_ptr<Texture> t;
    if (name == "white") t = Create(4, 4);
    else if (name == "blob") t = RadialGradient(64, {0, 0, 0, 1}, {0, 0, 0, 0}, 0.9f);
    else if (name == "particle") t = RadialGradient(64, {1, 1, 1, 1}, {1, 1, 1, 0}, 1.0f);
    else if (name == "checker") t = Checker(64, 8, {0.85f, 0.85f, 0.88f, 1}, {0.7f, 0.7f, 0.75f, 1});
    else if (name == "rounded") t = RoundedRect(64, 64, 16, Color::white(), 2);
    else return nullptr;
    t->SetName(name);
    // Taken before the move, which leaves t empty.
    Texture* raw = t.get();
    cache.emplace(name, std::move(t));
    return raw;
}

// May change the size. Without data the image becomes transparent black, unlike Create, which
// gives white.
void Texture::SetPixels(int w, int h, const uint8_t* rgba) {
    width_ = std::max(1, w);
    height_ = std::max(1, h);
    pixels_.assign(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4, 0);
    if (rgba) std::copy(rgba, rgba + pixels_.size(), pixels_.begin());
    Apply();
}

void Texture::SetPixels(int x, int y, int w, int h, const uint8_t* rgba) {
    for (int row = 0; row < h; ++row) {
        int ty = y + row;
        // Parts outside the texture are clipped while the source keeps its full row width w: with
        // x = -1, column 0 is skipped and column 1 lands at 0.
        if (ty < 0 || ty >= height_) continue;
        for (int col = 0; col < w; ++col) {
            int tx = x + col;
            if (tx < 0 || tx >= width_) continue;
            const uint8_t* s = rgba + (static_cast<size_t>(row) * static_cast<size_t>(w) + static_cast<size_t>(col)) * 4;
            uint8_t* d = &pixels_[(static_cast<size_t>(ty) * static_cast<size_t>(width_) + static_cast<size_t>(tx)) * 4];
            std::copy(s, s + 4, d);
        }
    }
    Apply();
}

// Ignores positions outside the image. It does not touch version_, so an already uploaded texture
// keeps its old picture until Apply() is called after a batch of edits.
void Texture::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* d = &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
    d[0] = Byte(c.r);
    d[1] = Byte(c.g);
    d[2] = Byte(c.b);
    d[3] = Byte(c.a);
}

Color Texture::GetPixel(int x, int y) const {
    // Outside positions read the nearest edge pixel; sizes are at least 1 once an image has been
    // created, which keeps the limits in order.
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    const uint8_t* d = &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * 4];
    return {d[0] / 255.0f, d[1] / 255.0f, d[2] / 255.0f, d[3] / 255.0f};
}

// Needs a current GL context, and returns 0 when there is no GPU. An upload leaves the texture
// bound on the active unit; an early return binds nothing.
uint32_t Texture::GpuHandle() {
    if (!gpu::available()) return 0;
    if (gpuGeneration_ != gpu::generation()) {
        // The old name went with its context, so it is dropped without a delete call.
        gpuHandle_ = 0;
        gpuVersion_ = 0;
    }
    // Filter, wrap and mipmap settings are applied only during an upload, so changing them
    // afterwards needs a new version to take effect.
    if (gpuHandle_ && gpuVersion_ == version_) return gpuHandle_;
    GLuint h = gpuHandle_;
    if (!h) glGenTextures(1, &h);
    glBindTexture(GL_TEXTURE_2D, h);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Specifies the whole level again, so one path serves first uploads, edits and new sizes.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels_.data());
    bool linear = filterMode == FilterMode::Bilinear;
    if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    // A mipmap filter is chosen only when the levels exist; without them OpenGL treats the texture
    // as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    mipmaps ? (linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST)
                            : (linear ? GL_LINEAR : GL_NEAREST));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, linear ? GL_LINEAR : GL_NEAREST);
    GLint wrap = wrapMode == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    gpuHandle_ = h;
    gpuVersion_ = version_;
    gpuGeneration_ = gpu::generation();
    return gpuHandle_;
}

}  // namespace heft
