#pragma once
// A Bezier path given by anchors and their controls, and its sampling into evenly
// spaced vertices (position, tangent, normal, up, time 0..1) for mesh builders.
#include <vector>

#include "engine/math/Vector3.h"

namespace heft {

struct BezierPath {
    std::vector<Vector3> anchors;
    std::vector<Vector3> controlsBefore;  // one per anchor, world positions
    std::vector<Vector3> controlsAfter;
    bool closed = false;

    int segmentCount() const;
    // A smooth path through the points: each anchor's controls lie along the direction
    // between its neighbours, half way to each neighbour scaled by 0.5.
    static BezierPath Through(const std::vector<Vector3>& points, bool closed);
    // Missing controls default to their anchor.
    void FillMissingControls();
};

class VertexPath {
public:
    std::vector<Vector3> positions;
    std::vector<Vector3> tangents;
    std::vector<Vector3> normals;  // sideways: up x tangent, carried along without twist
    std::vector<Vector3> ups;      // tangent x normal
    std::vector<float> times;      // distance / length, 0..1
    std::vector<float> distances;
    float length = 0.0f;
    bool closed = false;

    // Evenly spaced samples about `spacing` apart (at least two on an open path).
    // An empty path gives no samples.
    static VertexPath Build(const BezierPath& path, float spacing, Vector3 up = Vector3::up());
    int count() const { return static_cast<int>(positions.size()); }
    // Interpolated between samples.
    Vector3 GetPointAtDistance(float distance) const;
    Vector3 GetPointAtTime(float time) const { return GetPointAtDistance(time * length); }
};

}  // namespace heft
