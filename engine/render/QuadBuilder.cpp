/*
 * Refills a mesh with quads over one builder's lifetime: construction empties the vertex arrays,
 * the quad calls append four corners each, and destruction brings the indices and bounds into
 * line. The mesh is complete only once the builder has gone out of scope.
 */
#include "engine/render/QuadBuilder.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/render/Mesh.h"

namespace heft {

QuadBuilder::QuadBuilder(Mesh& m) : mesh_(m) {
    m.MarkDynamic();
    m.vertices.clear();
    m.normals.clear();
    m.uv.clear();
    m.colors.clear();
}

QuadBuilder::~QuadBuilder() {
    // Triangles only grow: the first n quads' indices never change.
    const auto quads = static_cast<uint32_t>(mesh_.vertices.size() / 4);
    const auto& tris = mesh_.GetTriangles(0);
    if (tris.size() != quads * 6) {
        std::vector<uint32_t> t;
        t.reserve(quads * 6);
        for (uint32_t q = 0; q < quads; ++q) {
            uint32_t b = q * 4;
            // Both triangles run clockwise seen from the front; the second quad gets 4, 6, 5 and
            // 4, 7, 6.
            t.insert(t.end(), {b, b + 2, b + 1, b, b + 3, b + 2});
        }
        mesh_.SetTriangles(std::move(t), 0);
    }
    mesh_.RecalculateBounds();
    mesh_.MarkModified();
}

void QuadBuilder::Quad(Vector3 bl, Vector3 br, Vector3 tr, Vector3 tl, Vector2 uv0, Vector2 uv1, Color c, Vector3 n) {
    mesh_.vertices.insert(mesh_.vertices.end(), {bl, br, tr, tl});
    mesh_.uv.insert(mesh_.uv.end(), {uv0, {uv1.x, uv0.y}, uv1, {uv0.x, uv1.y}});
    mesh_.colors.insert(mesh_.colors.end(), {c, c, c, c});
    mesh_.normals.insert(mesh_.normals.end(), {n, n, n, n});
}

void QuadBuilder::Billboard(Vector3 p, Vector3 right, Vector3 up, float size, float rotation, Color c) {
    float h = size * 0.5f;
    Vector3 r = right * h, u = up * h;
    if (rotation != 0.0f) {
        float a = rotation * Mathf::Deg2Rad, ca = std::cos(a), sa = std::sin(a);
        // Both new axes need the old r and u, hence the temporaries; at 90 degrees r becomes u and
        // u becomes -r.
        Vector3 r2 = r * ca + u * sa, u2 = u * ca - r * sa;
        r = r2;
        u = u2;
    }
    Vector3 n = Vector3::Cross(right, up);
    Quad(p - r - u, p + r - u, p + r + u, p - r + u, {0, 0}, {1, 1}, c, -n);
}

}  // namespace heft
