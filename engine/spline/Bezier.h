#pragma once
// Cubic Bezier evaluation shared by the spline and the path sampler.
#include "engine/math/Vector3.h"

namespace heft::bezier {

inline Vector3 Point(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    float u = 1.0f - t;
    return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

inline Vector3 Derivative(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    float u = 1.0f - t;
    return (p1 - p0) * (3.0f * u * u) + (p2 - p1) * (6.0f * u * t) + (p3 - p2) * (3.0f * t * t);
}

// Unit tangent; where the derivative vanishes (a handle on its anchor) the chord direction serves.
inline Vector3 Tangent(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    Vector3 d = Derivative(p0, p1, p2, p3, t);
    if (d.sqrMagnitude() < 1e-12f) d = Derivative(p0, p1, p2, p3, t < 0.5f ? t + 1e-3f : t - 1e-3f);
    if (d.sqrMagnitude() < 1e-12f) d = p3 - p0;
    return d.normalized();
}

}  // namespace heft::bezier
