#include "engine/render/RenderMath.h"

#include <cmath>

namespace heft {

Bounds TransformBounds(const Bounds& b, const Matrix4x4& m) {
    Vector3 c = m.MultiplyPoint3x4(b.center);
    Vector3 e;
    for (int r = 0; r < 3; ++r) {
        e[r] = std::fabs(m.m[0][r]) * b.extents.x + std::fabs(m.m[1][r]) * b.extents.y + std::fabs(m.m[2][r]) * b.extents.z;
    }
    Bounds out;
    out.center = c;
    out.extents = e;
    return out;
}

}  // namespace heft
