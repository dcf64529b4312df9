/*
 * Builds the vertices of a sprite drawn plainly, in nine slices or partly filled. Setters store a
 * value and mark the mesh dirty; OnPopulateMesh later takes the rectangle from DrawingRect and
 * hands it to the builder for the current type. The builders work in fractions of the sprite from
 * 0 to 1, which UV turns into texture coordinates, so a sprite that is only part of a larger
 * texture works in all of them.
 */
#include "engine/ui/Image.h"

#include "engine/reflect/TypeBuilder.h"
#include <algorithm>
#include <cmath>

#include "engine/ui/Sprite.h"

namespace heft {

void Image::SetSprite(Sprite* s) {
    if (s == sprite_) return;
    sprite_ = s;
    SetVerticesDirty();
}
void Image::SetType(ImageType t) {
    type_ = t;
    SetVerticesDirty();
}
void Image::SetFillMethod(FillMethod m) {
    fillMethod_ = m;
    SetVerticesDirty();
}
void Image::SetFillAmount(float f) {
    // Clamped before the comparison, so going from 1 to 1.2 causes no rebuild.
    f = Mathf::Clamp01(f);
    if (f == fillAmount_) return;
    fillAmount_ = f;
    SetVerticesDirty();
}
void Image::SetFillOrigin(int o) {
    fillOrigin_ = o;
    SetVerticesDirty();
}
void Image::SetFillClockwise(bool c) {
    fillClockwise_ = c;
    SetVerticesDirty();
}
void Image::SetPreserveAspect(bool p) {
    preserveAspect_ = p;
    SetVerticesDirty();
}
void Image::SetFillCenter(bool f) {
    fillCenter_ = f;
    SetVerticesDirty();
}
void Image::SetPixelsPerUnitMultiplier(float m) {
    // Sliced divides the borders by this, so it must stay above zero. At 2, a 16 pixel border is
    // drawn 8 units wide.
    ppuMultiplier_ = std::max(m, 0.01f);
    SetVerticesDirty();
}

Texture* Image::mainTexture() const { return sprite_ ? sprite_->texture() : nullptr; }

Vector2 Image::UV(float u, float v) const {
    if (!sprite_ || !sprite_->texture()) return {u, v};
    const Texture* t = sprite_->texture();
    Rect r = sprite_->rect();
    // For a sprite 32 wide at x 64 in a texture 256 wide, u 0.5 gives (64 + 16) / 256 = 0.3125.
    return {(r.x + u * r.width) / static_cast<float>(t->width()), (r.y + v * r.height) / static_cast<float>(t->height())};
}

Rect Image::DrawingRect() const {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    // A sliced image stretches its middle by design, so keeping the aspect does not apply to it.
    if (!preserveAspect_ || !sprite_ || type_ == ImageType::Sliced) return r;
    Rect s = sprite_->rect();
    // Keeps the two ratios below from dividing by zero.
    if (s.width <= 0 || s.height <= 0 || r.width <= 0 || r.height <= 0) return r;
    float spriteRatio = s.width / s.height, rectRatio = r.width / r.height;
    Vector2 pivot = rt->pivot();
    // The sprite is fitted inside the rectangle and the spare room is shared out by the pivot. A
    // square sprite in a 200 by 100 rectangle gets width 100, and with pivot.x 0.5 it moves 50 to
    // the right.
    if (spriteRatio > rectRatio) {
        float h = r.width / spriteRatio;
        r.y += (r.height - h) * pivot.y;
        r.height = h;
    } else {
        float w = r.height * spriteRatio;
        r.x += (r.width - w) * pivot.x;
        r.width = w;
    }
    return r;
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    Rect r = DrawingRect();
    // No area means no vertices; the radial fill also relies on this, as it divides by the width
    // and height.
    if (r.width <= 0 || r.height <= 0) return;
    switch (type_) {
        case ImageType::Simple: Simple(vh, r); break;
        case ImageType::Sliced:
            if (sprite_ && sprite_->hasBorder()) Sliced(vh, r);
            else Simple(vh, r);
            break;
        case ImageType::Filled: Filled(vh, r); break;
    }
}

void Image::Simple(VertexHelper& vh, Rect r) const {
    vh.AddQuad(r.min(), r.max(), UV(0, 0), UV(1, 1), VertexColor());
}

void Image::Sliced(VertexHelper& vh, Rect r) const {
    Rect sr = sprite_->rect();
    Vector4 b = sprite_->border();  // l, b, r, t in pixels
    float l = b.x / ppuMultiplier_, bo = b.y / ppuMultiplier_, ri = b.z / ppuMultiplier_, to = b.w / ppuMultiplier_;
    // Borders wider than the rectangle shrink together so the corners stay round.
    if (l + ri > r.width && l + ri > 0) {
        // Borders of 30 and 10 in a width of 20 give k 0.5, so they become 15 and 5 and the middle
        // column has no width left.
        float k = r.width / (l + ri);
        l *= k;
        ri *= k;
    }
    if (bo + to > r.height && bo + to > 0) {
        float k = r.height / (bo + to);
        bo *= k;
        to *= k;
    }
    const float xs[4] = {r.xMin(), r.xMin() + l, r.xMax() - ri, r.xMax()};
    const float ys[4] = {r.yMin(), r.yMin() + bo, r.yMax() - to, r.yMax()};
    // Taken from the sprite's own border, not the scaled one, so a shrunken corner still shows the
    // whole corner of the sprite.
    const float us[4] = {0, b.x / sr.width, 1 - b.z / sr.width, 1};
    const float vs[4] = {0, b.y / sr.height, 1 - b.w / sr.height, 1};
    Color32 c = VertexColor();
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            if (x == 1 && y == 1 && !fillCenter_) continue;
            // Skips columns and rows without size, such as a side with no border.
            if (xs[x + 1] - xs[x] <= 0 || ys[y + 1] - ys[y] <= 0) continue;
            vh.AddQuad({xs[x], ys[y]}, {xs[x + 1], ys[y + 1]}, UV(us[x], vs[y]), UV(us[x + 1], vs[y + 1]), c);
        }
}

void Image::Filled(VertexHelper& vh, Rect r) const {
    if (fillAmount_ <= 0.0f) return;
    Color32 c = VertexColor();
    if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
        float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
        // One piece of code serves both directions: lo and hi refer to the pair of edges that the
        // fill moves. Origin 1 fills from the right or top, so an amount of 0.25 spans 0.75 to 1;
        // other origins fill from the left or bottom. The same fractions go to UV, so the sprite
        // is cropped, not squeezed.
        float& lo = fillMethod_ == FillMethod::Horizontal ? u0 : v0;
        float& hi = fillMethod_ == FillMethod::Horizontal ? u1 : v1;
        if (fillOrigin_ == 1) lo = 1 - fillAmount_;
        else hi = fillAmount_;
        vh.AddQuad({r.x + u0 * r.width, r.y + v0 * r.height}, {r.x + u1 * r.width, r.y + v1 * r.height}, UV(u0, v0),
                   UV(u1, v1), c);
        return;
    }
    // Radial: a fan from the centre; the boundary is straight between corners, so the fan
    // needs the sweep's ends and the corners it passes.
    const float startDeg[4] = {270, 0, 90, 180};  // bottom, right, top, left
    const float start = startDeg[std::clamp(fillOrigin_, 0, 3)] * Mathf::Deg2Rad;
    // Angles grow counter-clockwise, so a clockwise fill has a negative sweep.
    const float sweep = fillAmount_ * 2.0f * Mathf::PI * (fillClockwise_ ? -1.0f : 1.0f);
    const float hw = r.width * 0.5f, hh = r.height * 0.5f;
    const Vector2 ctr = r.center();
    // Where a ray from the centre at angle a leaves the rectangle: the nearer of the vertical and
    // horizontal sides. In a 200 by 100 rectangle, 45 degrees reaches the top first, 50 right of
    // and 50 above the centre. A ray parallel to a side never meets it, hence the huge distance.
    auto boundary = [&](float a) {
        float dx = std::cos(a), dy = std::sin(a);
        float t = std::min(std::fabs(dx) > 1e-6f ? hw / std::fabs(dx) : 1e30f,
                           std::fabs(dy) > 1e-6f ? hh / std::fabs(dy) : 1e30f);
        return Vector2{ctr.x + dx * t, ctr.y + dy * t};
    };
    auto add = [&](Vector2 p) {
        // The texture coordinate follows from the position, so the fan uncovers the sprite without
        // distorting it.
        return vh.AddVert(p, UV((p.x - r.x) / r.width, (p.y - r.y) / r.height), c);
    };
    const uint32_t centre = add(ctr);
    uint32_t prev = add(boundary(start));
    // Corner angles of this rectangle, walked in the sweep's direction.
    const float cornerA = std::atan2(hh, hw);
    const float corners[4] = {cornerA, Mathf::PI - cornerA, Mathf::PI + cornerA, 2 * Mathf::PI - cornerA};
    const float dir = sweep < 0 ? -1.0f : 1.0f;
    const float total = std::fabs(sweep);
    // Offsets (along the sweep) of the corners from the start, each in (0, 2pi).
    float offs[4];
    for (int i = 0; i < 4; ++i) {
        float o = (corners[i] - start) * dir;
        // fmod keeps the sign, so a corner behind the start comes out negative and needs a full
        // turn added. In a square filled clockwise from the bottom, the corners end up at 45, 135,
        // 225 and 315 degrees.
        o = std::fmod(o, 2 * Mathf::PI);
        if (o <= 0) o += 2 * Mathf::PI;
        offs[i] = o;
    }
    std::sort(offs, offs + 4);
    for (float o : offs) {
        // A corner exactly at the end is left to the last vertex, which avoids an empty triangle.
        // In that square an amount of 0.5 sweeps 180 degrees, passes the corners at 45 and 135 and
        // makes three triangles.
        if (o >= total) break;
        uint32_t v = add(boundary(start + dir * o));
        vh.AddTriangle(centre, prev, v);
        prev = v;
    }
    uint32_t last = add(boundary(start + sweep));
    vh.AddTriangle(centre, prev, last);
}

// Properties are bound to the setters, not to the fields, because the setters do the clamping and
// mark the mesh dirty.
void Image::Reflect(TypeBuilder<Image>& t) {
    t.Base<Graphic>()
        .Property("sprite", &Image::sprite, &Image::SetSprite)
        .Property("imageType", &Image::type, &Image::SetType)  // "type" names the component in files
        .Property("fillMethod", &Image::fillMethod, &Image::SetFillMethod)
        .Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount)
        .Property("fillOrigin", &Image::fillOrigin, &Image::SetFillOrigin)
        .Property("fillClockwise", &Image::fillClockwise, &Image::SetFillClockwise)
        .Property("fillCenter", &Image::fillCenter, &Image::SetFillCenter)
        .Property("preserveAspect", &Image::preserveAspect, &Image::SetPreserveAspect)
        .Property("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier, &Image::SetPixelsPerUnitMultiplier)
        .Method("SetFillAmount", &Image::SetFillAmount);
}

}  // namespace heft
