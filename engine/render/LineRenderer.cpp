/*
 * Turns a list of points into a flat ribbon that faces the camera. GetGeometry converts the points
 * to world space, spreads width and colour evenly by point index, and passes the arrays to
 * BuildRibbon, which emits one quad per segment. The result depends on the camera position, so it
 * is rebuilt for every call into the one mesh this object owns.
 */
#include "engine/render/LineRenderer.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/QuadBuilder.h"

namespace heft {

LineRenderer::LineRenderer() : mesh_(std::make_unique<Mesh>()) {}
LineRenderer::~LineRenderer() = default;

void LineRenderer::SetPosition(int i, Vector3 p) {
    // An index outside the list is ignored; GetPosition returns a default vector for one.
    if (i >= 0 && i < positionCount()) positions_[static_cast<size_t>(i)] = p;
}
Vector3 LineRenderer::GetPosition(int i) const {
    return i >= 0 && i < positionCount() ? positions_[static_cast<size_t>(i)] : Vector3{};
}

void LineRenderer::BuildRibbon(Mesh& mesh, const Vector3* pts, const float* widths, const Color* colors, size_t n,
                               Vector3 eye) {
    QuadBuilder q(mesh);
    if (n < 2) return;
    auto side = [&](size_t i) {
        // The last point has no next one, so it takes the direction of the segment before it. This
        // needs at least two points, hence the early return above.
        Vector3 d = i + 1 < n ? pts[i + 1] - pts[i] : pts[i] - pts[i - 1];
        // Perpendicular to both the line and the view direction, which turns the ribbon's flat
        // side to the eye.
        Vector3 s = Vector3::Cross(d, eye - pts[i]).normalized();
        return s * (widths[i] * 0.5f);
    };
    // Neighbouring quads share the side vector at their joint, so their edges meet without a gap.
    Vector3 prevSide = side(0);
    for (size_t i = 0; i + 1 < n; ++i) {
        Vector3 nextSide = side(i + 1);
        Vector3 a = pts[i], b = pts[i + 1];
        // Runs from 0 to 1 by point index, not by length: with five points the first quad covers 0
        // to 0.25.
        float v0 = static_cast<float>(i) / static_cast<float>(n - 1), v1 = static_cast<float>(i + 1) / static_cast<float>(n - 1);
        size_t base = mesh.vertices.size();
        q.Quad(a - prevSide, a + prevSide, b + nextSide, b - nextSide, {0, v0}, {1, v1}, colors[i], (eye - a).normalized());
        // Colour per end, not per quad.
        mesh.colors[base + 2] = mesh.colors[base + 3] = colors[i + 1];
        prevSide = nextSide;
    }
}

bool LineRenderer::GetGeometry(const Camera& cam, Mesh*& mesh, Matrix4x4& model) {
    size_t n = positions_.size();
    if (n < 2) return false;
    // A loop repeats its first point at the end: four points become five, and index 4 wraps to 0
    // below.
    size_t total = loop ? n + 1 : n;
    world_.resize(total);
    widths_.resize(total);
    colors_.resize(total);
    const Matrix4x4& m = transform()->localToWorldMatrix();
    for (size_t i = 0; i < total; ++i) {
        Vector3 p = positions_[i % n];
        world_[i] = useWorldSpace ? p : m.MultiplyPoint3x4(p);
        // The total is at least 2 here, so the divisor is not zero.
        float t = static_cast<float>(i) / static_cast<float>(total - 1);
        widths_[i] = (startWidth + (endWidth - startWidth) * t) * widthMultiplier;
        colors_[i] = Color::LerpUnclamped(startColor, endColor, t);
    }
    BuildRibbon(*mesh_, world_.data(), widths_.data(), colors_.data(), total, cam.transform()->position());
    mesh = mesh_.get();
    // The vertices are already in world space, so applying the object's transform would move them
    // twice.
    model = Matrix4x4::identity();
    return true;
}

// Until a ribbon has been built there are no vertices to measure, so the base class answers.
Bounds LineRenderer::bounds() const { return mesh_->vertices.empty() ? Renderer::bounds() : mesh_->bounds(); }

void LineRenderer::Reflect(TypeBuilder<LineRenderer>& t) {
    t.Base<Renderer>()
        .Field("positions", &LineRenderer::positions_)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("loop", &LineRenderer::loop)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("widthMultiplier", &LineRenderer::widthMultiplier)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor);
}

}  // namespace heft
