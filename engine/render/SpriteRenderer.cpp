/*
 * Builds one quad per renderer on every GetGeometry call, so changes to the public fields show on
 * the next draw without a dirty flag. SpriteRenderer lays its quad out in local space and returns
 * the object's matrix, while BlobShadow computes world-space corners on the ground and returns
 * identity. Each owns the mesh it hands out, so the pointer is good only while the renderer lives.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/reflect/TypeBuilder.h"
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/QuadBuilder.h"
#include "engine/render/RenderMath.h"
#include "engine/render/Texture.h"

namespace heft {

SpriteRenderer::SpriteRenderer() : mesh_(std::make_unique<Mesh>()) {}
SpriteRenderer::~SpriteRenderer() = default;

// Never null, because the built-in white texture always exists; GetGeometry relies on this when it
// reads the size.
Texture* SpriteRenderer::mainTextureOverride() const { return sprite ? sprite : Texture::Builtin("white"); }

bool SpriteRenderer::GetGeometry(const Camera&, Mesh*& m, Matrix4x4& model) {
    Texture* t = mainTextureOverride();
    // A 200 pixel wide texture with spriteRect.z 0.5 at 100 pixels per unit gives a width of 1.
    // pixelsPerUnit must not be zero.
    float w = static_cast<float>(t->width()) * spriteRect.z / pixelsPerUnit;
    float h = static_cast<float>(t->height()) * spriteRect.w / pixelsPerUnit;
    // The pivot is a fraction of the quad placed at the object's origin: (0.5, 0.5) centres it,
    // (0, 0) puts the lower left corner there.
    float x0 = -pivot.x * w, y0 = -pivot.y * h;
    Vector2 uv0{spriteRect.x, spriteRect.y}, uv1{spriteRect.x + spriteRect.z, spriteRect.y + spriteRect.w};
    // Flipping swaps texture coordinates and not corners, so the outline stays in place even with
    // an off-centre pivot, and the winding is kept.
    if (flipX) std::swap(uv0.x, uv1.x);
    if (flipY) std::swap(uv0.y, uv1.y);
    {
        // The inner block ends the builder's life before the mesh is handed on.
        QuadBuilder q(*mesh_);
        q.Quad({x0, y0, 0}, {x0 + w, y0, 0}, {x0 + w, y0 + h, 0}, {x0, y0 + h, 0}, uv0, uv1, color, {0, 0, -1});
    }
    m = mesh_.get();
    model = transform()->localToWorldMatrix();
    return true;
}

// Until GetGeometry has run once there is no quad to measure.
Bounds SpriteRenderer::bounds() const {
    if (mesh_->vertices.empty()) return Renderer::bounds();
    return TransformBounds(mesh_->bounds(), transform()->localToWorldMatrix());
}

// The shadow quad must not cast a shadow itself.
BlobShadow::BlobShadow() : mesh_(std::make_unique<Mesh>()) { castShadows = false; }
BlobShadow::~BlobShadow() = default;

// Null lets a texture set on the material show; the blob is only the fallback.
Texture* BlobShadow::mainTextureOverride() const {
    Material* m = sharedMaterial();
    return m && m->mainTexture() ? nullptr : Texture::Builtin("blob");
}

bool BlobShadow::GetGeometry(const Camera&, Mesh*& m, Matrix4x4& model) {
    Vector3 p = transform()->position();
    float height = std::max(0.0f, p.y - groundHeight);
    // With fadeHeight 4, a height of 1 gives k = 0.75, so the size factor is 0.925 and opacity
    // 0.45 drops to 0.3375. A fadeHeight of zero or less turns fading off, and an object below the
    // ground counts as height 0.
    float k = fadeHeight > 0 ? std::clamp(1.0f - height / fadeHeight, 0.0f, 1.0f) : 1.0f;
    if (k <= 0) return false;
    Vector3 s = transform()->lossyScale();
    // The last 0.5 turns full sizes into half extents, as the corners are measured from the
    // centre.
    float sx = size.x * s.x * (0.7f + 0.3f * k) * 0.5f, sz = size.y * s.z * (0.7f + 0.3f * k) * 0.5f;
    // Slightly above the ground against z-fighting; follows the object's yaw.
    Vector3 fwd = transform()->forward();
    fwd.y = 0;
    // An object facing straight up or down has no yaw left once y is cleared, so world forward
    // stands in.
    fwd = fwd.sqrMagnitude() > 1e-6f ? fwd.normalized() : Vector3::forward();
    Vector3 right{fwd.z, 0, -fwd.x};
    Vector3 c{p.x, groundHeight + 0.01f, p.z};
    Vector3 r = right * sx, f = fwd * sz;
    {
        QuadBuilder q(*mesh_);
        q.Quad(c - r - f, c + r - f, c + r + f, c - r + f, {0, 0}, {1, 1}, Color(0, 0, 0, opacity * k), {0, 1, 0});
    }
    m = mesh_.get();
    // The corners are already in world space; the object's matrix would move them a second time.
    model = Matrix4x4::identity();
    return true;
}

void SpriteRenderer::Reflect(TypeBuilder<SpriteRenderer>& t) {
    t.Base<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("spriteRect", &SpriteRenderer::spriteRect)
        .Field("color", &SpriteRenderer::color)
        .Field("pixelsPerUnit", &SpriteRenderer::pixelsPerUnit)
        .Field("pivot", &SpriteRenderer::pivot)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY);
}

void BlobShadow::Reflect(TypeBuilder<BlobShadow>& t) {
    t.Base<Renderer>()
        .Field("size", &BlobShadow::size)
        .Field("groundHeight", &BlobShadow::groundHeight)
        .Field("opacity", &BlobShadow::opacity)
        .Field("fadeHeight", &BlobShadow::fadeHeight);
}

}  // namespace heft
