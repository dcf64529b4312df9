#pragma once
// Small helpers shared by the renderers.
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"

namespace heft {

// The world box around a local box under a transform.
Bounds TransformBounds(const Bounds& local, const Matrix4x4& m);

// The six planes of a view-projection's clip volume (GL clip space, -w <= z <= w), each
// (a, b, c, d) with a*x + b*y + c*z + d >= 0 inside. Not normalised: only signs are used.
struct Frustum {
    Vector4 planes[6];
    static Frustum FromViewProjection(const Matrix4x4& viewProj);
    // False only when the box lies wholly outside one plane (conservative: a box near a
    // corner may pass although it is outside).
    bool Intersects(const Bounds& b) const;
};

}  // namespace heft
