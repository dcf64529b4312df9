#pragma once
// Small helpers shared by the renderers.
#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"

namespace heft {

// The world box around a local box under a transform.
Bounds TransformBounds(const Bounds& local, const Matrix4x4& m);

}  // namespace heft
