/*
 * Tests boxes against a camera's view: a local box is carried into world space, then checked
 * against six planes taken from the view-projection matrix.
 */
#include "engine/render/RenderMath.h"

#include <cmath>

namespace heft {

Bounds TransformBounds(const Bounds& b, const Matrix4x4& m) {
    Vector3 c = m.MultiplyPoint3x4(b.center);
    Vector3 e;
    for (int r = 0; r < 3; ++r) {
        // Absolute values let each axis add its full reach: a quarter turn about z takes extents
        // (2, 1, 1) to (1, 2, 1).
        e[r] = std::fabs(m.m[0][r]) * b.extents.x + std::fabs(m.m[1][r]) * b.extents.y + std::fabs(m.m[2][r]) * b.extents.z;
    }
    Bounds out;
    out.center = c;
    out.extents = e;
    return out;
}

Frustum Frustum::FromViewProjection(const Matrix4x4& vp) {
    // Row r of the matrix (m is column-major: m[column][row]).
    auto row = [&](int r) { return Vector4{vp.m[0][r], vp.m[1][r], vp.m[2][r], vp.m[3][r]}; };
    const Vector4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    auto add = [](Vector4 a, Vector4 b) { return Vector4{a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; };
    auto sub = [](Vector4 a, Vector4 b) { return Vector4{a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; };
    Frustum f;
    // Inside means x >= -w, so row 3 plus row 0 is non-negative; the other planes follow likewise.
    f.planes[0] = add(r3, r0);
    f.planes[1] = sub(r3, r0);
    f.planes[2] = add(r3, r1);
    f.planes[3] = sub(r3, r1);
    f.planes[4] = add(r3, r2);
    f.planes[5] = sub(r3, r2);
    return f;
}

bool Frustum::Intersects(const Bounds& b) const {
    for (const Vector4& p : planes) {
        const float d = p.x * b.center.x + p.y * b.center.y + p.z * b.center.z + p.w;
        const float r = std::fabs(p.x) * b.extents.x + std::fabs(p.y) * b.extents.y + std::fabs(p.z) * b.extents.z;
        // d places the centre, r is the box's reach towards the plane: -5 + 3 is below 0, so the
        // box is out.
        if (d + r < 0) return false;
    }
    return true;
}

}  // namespace heft
