/*
 * Turns the recent path of a moving object into a ribbon mesh. Tick drops expired points and
 * records new ones; GetGeometry then rebuilds the mesh from what is left, measuring ages against
 * the time Tick stored, so Tick should come first in a frame. Enabled trails sit in one shared
 * list, which OnEnable joins and OnDisable or destruction leaves.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/reflect/TypeBuilder.h"
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace heft {

namespace {
std::vector<TrailRenderer*>& Trails() {
    static std::vector<TrailRenderer*> t;
    return t;
}
}  // namespace

TrailRenderer::TrailRenderer() : mesh_(std::make_unique<Mesh>()) {
    points_.reserve(256);
    // Alpha keys are value then time: opaque at age 0, fully transparent at the end of life.
    colorGradient.SetKeys({{Color::white(), 0}, {Color::white(), 1}}, {{1, 0}, {0, 1}});
}
// Erasing a trail that is no longer listed does nothing, so this works with or without an earlier
// OnDisable.
TrailRenderer::~TrailRenderer() { Trails().erase(std::remove(Trails().begin(), Trails().end(), this), Trails().end()); }

const std::vector<TrailRenderer*>& TrailRenderer::All() { return Trails(); }

void TrailRenderer::OnEnable() {
    Renderer::OnEnable();
    if (std::find(Trails().begin(), Trails().end(), this) == Trails().end()) Trails().push_back(this);
}
void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    Trails().erase(std::remove(Trails().begin(), Trails().end(), this), Trails().end());
}

void TrailRenderer::Clear() { points_.clear(); }

void TrailRenderer::Tick(float now) {
    now_ = now;
    // Compacts in place and keeps the order oldest first. With time 1 and now 5, a point born at
    // 3.9 goes and one born at 4.2 stays.
    size_t w = 0;
    for (const Point& p : points_)
        if (now - p.born < time) points_[w++] = p;
    points_.resize(w);
    // Ageing comes before this test, so a trail that stops emitting still shrinks away.
    if (!emitting) return;
    Vector3 here = transform()->position();
    if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance)
        points_.push_back({here, now});
}

bool TrailRenderer::GetGeometry(const Camera& cam, Mesh*& mesh, Matrix4x4& model) {
    // Tail first, then the live head at the object itself.
    size_t n = points_.size();
    if (n == 0) return false;
    bool head = emitting;
    size_t total = n + (head ? 1 : 0);
    // A ribbon needs two points; a single leftover point without a live head draws nothing.
    if (total < 2) return false;
    world_.resize(total);
    widths_.resize(total);
    colors_.resize(total);
    for (size_t i = 0; i < total; ++i) {
        bool isHead = head && i == n;
        Vector3 p = isHead ? transform()->position() : points_[i].position;
        float age = isHead ? 0.0f : now_ - points_[i].born;
        // Position along the trail is measured by age, not by length. With the default widths, a
        // quarter of the lifetime gives 0.3 - 0.3 * 0.25 = 0.225.
        float t = time > 0 ? std::clamp(age / time, 0.0f, 1.0f) : 1.0f;  // 0 head, 1 tail
        float w = useWidthCurve ? widthCurve.Evaluate(t) : startWidth + (endWidth - startWidth) * t;
        world_[i] = p;
        widths_[i] = w * widthMultiplier;
        colors_[i] = colorGradient.Evaluate(t);
    }
    LineRenderer::BuildRibbon(*mesh_, world_.data(), widths_.data(), colors_.data(), total, cam.transform()->position());
    mesh = mesh_.get();
    // The vertices are already in world space, so the object's own transform must not be applied
    // again.
    model = Matrix4x4::identity();
    return true;
}

Texture* TrailRenderer::mainTextureOverride() const {
    Material* m = sharedMaterial();
    return m && m->mainTexture() ? nullptr : Texture::Builtin("white");
}

// Reflects the last ribbon built; before the first one the base class answers.
Bounds TrailRenderer::bounds() const { return mesh_->vertices.empty() ? Renderer::bounds() : mesh_->bounds(); }

void TrailRenderer::Reflect(TypeBuilder<TrailRenderer>& t) {
    t.Base<Renderer>()
        .Field("time", &TrailRenderer::time)
        .Field("startWidth", &TrailRenderer::startWidth)
        .Field("endWidth", &TrailRenderer::endWidth)
        .Field("widthMultiplier", &TrailRenderer::widthMultiplier)
        .Field("useWidthCurve", &TrailRenderer::useWidthCurve)
        .Field("widthCurve", &TrailRenderer::widthCurve)
        .Field("colorGradient", &TrailRenderer::colorGradient)
        .Field("minVertexDistance", &TrailRenderer::minVertexDistance)
        .Field("emitting", &TrailRenderer::emitting)
        .Method("Clear", &TrailRenderer::Clear);
}

}  // namespace heft
