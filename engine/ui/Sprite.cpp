/*
 * Makes sprites from three sources: shapes computed pixel by pixel, image files, and raw pixels
 * from a caller. The shapes are distance functions whose result is turned into alpha by a smooth
 * step, painted once and then kept in a cache by name. All three sources end in FromPixels, which
 * wraps the pixels in a texture. The JSON loader picks a shape or an image and may then replace
 * the border; a sprite asset made from a shape shares the cached texture.
 */
#include "engine/ui/Sprite.h"

#include <stb_image.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/data/AssetDatabase.h"

namespace heft {

namespace {

// Owns the built-in sprites. Each is held by pointer, so the addresses Builtin hands out stay
// valid as the map grows, and std::less<> lets it search by string_view without building a string.
std::map<std::string, std::unique_ptr<Sprite>, std::less<>>& SpriteCache() {
    static std::map<std::string, std::unique_ptr<Sprite>, std::less<>> c;
    return c;
}

// Rises from 0 at e0 to 1 at e1 with flat ends; e0 and e1 must differ. The shapes use 1 minus this
// over -0.75 to 0.75, so alpha is 1 well inside, 0.5 on the outline and 0 from 0.75 px outside.
float SmoothStep01(float e0, float e1, float x) {
    float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Signed distance from a rounded rectangle centred at 0 with half size h and radius r.
float RoundedRectDistance(float px, float py, float hx, float hy, float r) {
    // fabs folds the four corners into one, and q is measured from the inner box left after taking
    // r off each side. With half size 64 and r = 40, the point (64, 0) gives q = (40, -24) and a
    // distance of 40 - 40 = 0, on the edge; the centre gives -24 - 40 = -64.
    float qx = std::fabs(px) - (hx - r), qy = std::fabs(py) - (hy - r);
    float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

float SegmentDistance(float px, float py, float ax, float ay, float bx, float by) {
    float vx = bx - ax, vy = by - ay, wx = px - ax, wy = py - ay;
    // t is the nearest point along the segment, clamped so that beyond an end the distance is to
    // that end. The two ends must differ, or this divides by zero.
    float t = std::clamp((wx * vx + wy * vy) / (vx * vx + vy * vy), 0.0f, 1.0f);
    float dx = wx - vx * t, dy = wy - vy * t;
    return std::sqrt(dx * dx + dy * dy);
}

template <class F>
std::vector<uint8_t> Paint(int w, int h, F&& alphaAt) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Sampled at the pixel's centre, hence the 0.5, which keeps symmetric shapes symmetric
            // in the texture.
            float a = std::clamp(alphaAt(x + 0.5f, y + 0.5f), 0.0f, 1.0f);
            uint8_t* p = &px[(static_cast<size_t>(y) * w + x) * 4];
            // The colour is always white and only alpha carries the shape, so a tint multiplied in
            // later shows as its own colour.
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<uint8_t>(std::lround(a * 255.0f));
        }
    return px;
}

std::unique_ptr<Sprite> MakeBuiltin(std::string_view name) {
    if (name == "White") {
        return Sprite::FromPixels("White", 4, 4, Paint(4, 4, [](float, float) { return 1.0f; }));
    }
    if (name == "RoundedRect") {
        // Radius 40 px in a 128 px square; the slice border keeps the corners whole.
        const int s = 128;
        const float r = 40;
        auto px = Paint(s, s, [&](float x, float y) {
            float d = RoundedRectDistance(x - s * 0.5f, y - s * 0.5f, s * 0.5f, s * 0.5f, r);
            return 1.0f - SmoothStep01(-0.75f, 0.75f, d);
        });
        // 48 is more than the radius of 40, so the 32 px left in the middle holds only straight
        // edges to stretch.
        return Sprite::FromPixels("RoundedRect", s, s, std::move(px), {48, 48, 48, 48});
    }
    if (name == "Circle") {
        const int s = 256;
        auto px = Paint(s, s, [&](float x, float y) {
            // The radius is 127, not 128: the soft edge reaches 0.75 px further and still ends
            // inside the texture.
            float d = std::hypot(x - s * 0.5f, y - s * 0.5f) - (s * 0.5f - 1.0f);
            return 1.0f - SmoothStep01(-0.75f, 0.75f, d);
        });
        return Sprite::FromPixels("Circle", s, s, std::move(px), {127, 127, 127, 127});
    }
    if (name == "Shadow") {
        // A rounded rectangle with a wide soft edge: draw it larger than its panel, offset down.
        const int s = 192;
        const float blur = 40;
        auto px = Paint(s, s, [&](float x, float y) {
            // The half size is 96 - 40 = 56, so the fade, which reaches 40 px outside the outline,
            // comes to zero just at the texture's edge.
            float d = RoundedRectDistance(x - s * 0.5f, y - s * 0.5f, s * 0.5f - blur, s * 0.5f - blur, 40);
            return 1.0f - SmoothStep01(-blur, blur, d);
        });
        // Leaves a 16 px middle that is fully opaque, so stretching it shows no gradient.
        return Sprite::FromPixels("Shadow", s, s, std::move(px), {88, 88, 88, 88});
    }
    if (name == "Check") {
        const int s = 128;
        auto px = Paint(s, s, [&](float x, float y) {
            // The smaller of the two distances joins the strokes, and taking off 11 makes them 22
            // px wide with round ends. y counts up from the bottom row, so (52, 38) is the low
            // corner of the tick.
            float d = std::min(SegmentDistance(x, y, 26, 66, 52, 38), SegmentDistance(x, y, 52, 38, 102, 92)) - 11;
            return 1.0f - SmoothStep01(-0.75f, 0.75f, d);
        });
        return Sprite::FromPixels("Check", s, s, std::move(px));
    }
    return nullptr;
}

std::unique_ptr<Sprite> LoadImageSprite(const std::string& contentPath, AssetLoadContext& ctx) {
    std::string reason;
    const std::string full = AssetDatabase::FullPath(contentPath, &reason);  // stays inside content/
    if (full.empty()) {
        ctx.Error("image: " + reason);
        return nullptr;
    }
    int w = 0, h = 0, n = 0;
    // Image files start at the top row, while MakeTexture wants the bottom row first. The setting
    // is global to stb_image and stays on after this call.
    stbi_set_flip_vertically_on_load(1);
    // The final 4 asks for RGBA whatever the file holds; n receives the file's own channel count
    // and is not used.
    unsigned char* data = stbi_load(full.c_str(), &w, &h, &n, 4);
    if (!data) {
        ctx.Error("image: cannot read '" + contentPath + "' (" + stbi_failure_reason() + ")");
        return nullptr;
    }
    std::vector<uint8_t> px(data, data + static_cast<size_t>(w) * h * 4);
    stbi_image_free(data);
    return Sprite::FromPixels("", w, h, std::move(px));
}

}  // namespace


std::unique_ptr<Texture> Sprite::MakeTexture(int w, int h, std::vector<uint8_t> rgba) {
    auto t = Texture::Create(w, h);
    if (rgba.size() == t->pixels().size()) t->pixels() = std::move(rgba);
    else std::copy_n(rgba.begin(), std::min(rgba.size(), t->pixels().size()), t->pixels().begin());
    t->filterMode = FilterMode::Bilinear;
    t->wrapMode = TextureWrapMode::Clamp;
    t->mipmaps = false;
    return t;
}

std::unique_ptr<Sprite> Sprite::FromPixels(std::string name, int w, int h, std::vector<uint8_t> rgba, Vector4 border) {
    auto s = std::make_unique<Sprite>();
    s->SetName(std::move(name));
    s->texture_ = MakeTexture(w, h, std::move(rgba));
    s->rect_ = {0, 0, static_cast<float>(w), static_cast<float>(h)};
    s->border_ = border;
    return s;
}

Sprite* Sprite::Builtin(std::string_view name) {
    auto& cache = SpriteCache();
    if (auto it = cache.find(name); it != cache.end()) return it->second.get();
    std::unique_ptr<Sprite> made = MakeBuiltin(name);
    Sprite* raw = made.get();
    // An unknown name is not cached and gives null. The cache keeps ownership, so callers must not
    // delete the result.
    if (raw) cache.emplace(std::string(name), std::move(made));
    return raw;
}

void Sprite::RegisterLoader() {
    AssetDatabase::RegisterJsonLoader("Sprite", [](const nlohmann::json& doc, AssetLoadContext& ctx) -> std::unique_ptr<Asset> {
        std::unique_ptr<Sprite> sprite;
        auto shape = doc.find("shape");
        auto image = doc.find("image");
        // shape wins when the file has both keys.
        if (shape != doc.end()) {
            if (!shape->is_string()) {
                ctx.Error("shape: expected a string");
                return nullptr;
            }
            const Sprite* b = Builtin(shape->get<std::string>());
            if (!b) {
                ctx.Error("shape: no built-in sprite '" + shape->get<std::string>() +
                          "' (White, RoundedRect, Circle, Shadow, Check)");
                return nullptr;
            }
            // A new Sprite rather than the cached one, so that a border from the file does not
            // change the built-in for its other users.
            sprite = std::make_unique<Sprite>();
            sprite->texture_ = b->texture_;
            sprite->rect_ = b->rect_;
            sprite->border_ = b->border_;
        } else if (image != doc.end()) {
            if (!image->is_string()) {
                ctx.Error("image: expected a content path");
                return nullptr;
            }
            sprite = LoadImageSprite(image->get<std::string>(), ctx);
            if (!sprite) return nullptr;
        } else {
            ctx.Error("a Sprite needs \"shape\" or \"image\"");
            return nullptr;
        }
        if (auto border = doc.find("border"); border != doc.end()) {
            bool ok = border->is_array() && border->size() == 4;
            // ok guards each step: nothing is indexed unless the value is an array of four, and
            // the first bad entry ends the loop.
            for (size_t i = 0; ok && i < 4; ++i) ok = (*border)[i].is_number() && (*border)[i].get<float>() >= 0;
            if (!ok) {
                ctx.Error("border: expected [left, bottom, right, top] in pixels, none negative");
                return nullptr;
            }
            sprite->border_ = {(*border)[0].get<float>(), (*border)[1].get<float>(), (*border)[2].get<float>(),
                               (*border)[3].get<float>()};
        }
        return sprite;
    });
}

}  // namespace heft
