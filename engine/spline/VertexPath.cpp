/*
 * Turns Bezier anchors and controls into vertices at even arc-length steps, each with a frame for
 * building meshes. Build first measures the curve into a table of running lengths, then looks up
 * each even distance there to find its segment and parameter. Frames are carried from one sample
 * to the next, so samples must be made in order. GetPointAtDistance later reads only the stored
 * samples, so it follows straight lines between them and not the curve.
 */
#include "engine/spline/VertexPath.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/spline/Bezier.h"

namespace heft {

// Four anchors make 3 segments when open and 4 when closed, the extra one leading back to the
// first anchor.
int BezierPath::segmentCount() const {
    int n = static_cast<int>(anchors.size());
    if (n < 2) return 0;
    return closed ? n : n - 1;
}

// Existing controls keep their place and only the tail is added; the resizes then cut any controls
// beyond the anchor count.
void BezierPath::FillMissingControls() {
    for (size_t i = controlsBefore.size(); i < anchors.size(); ++i) controlsBefore.push_back(anchors[i]);
    for (size_t i = controlsAfter.size(); i < anchors.size(); ++i) controlsAfter.push_back(anchors[i]);
    controlsBefore.resize(anchors.size());
    controlsAfter.resize(anchors.size());
}

BezierPath BezierPath::Through(const std::vector<Vector3>& points, bool closed) {
    BezierPath p;
    p.anchors = points;
    p.closed = closed;
    size_t n = points.size();
    p.controlsBefore.resize(n);
    p.controlsAfter.resize(n);
    for (size_t i = 0; i < n; ++i) {
        bool hasPrev = closed || i > 0, hasNext = closed || i + 1 < n;
        Vector3 a = points[i];
        // Adding n before subtracting 1 keeps the unsigned index from wrapping below zero at i =
        // 0.
        Vector3 prev = hasPrev ? points[(i + n - 1) % n] : a;
        Vector3 next = hasNext ? points[(i + 1) % n] : a;
        Vector3 dir = (next - prev).normalized();
        if (!hasPrev || !hasNext) dir = (hasNext ? next - a : a - prev).normalized();
        // The offset is a quarter of the distance: a neighbour 4 away puts the control 1 from the
        // anchor. At an open end the absent neighbour equals the anchor, so that control lies on
        // it.
        p.controlsBefore[i] = a - dir * (Vector3::Distance(a, prev) * 0.5f * 0.5f);
        p.controlsAfter[i] = a + dir * (Vector3::Distance(a, next) * 0.5f * 0.5f);
    }
    return p;
}

namespace {
struct Seg {
    Vector3 p0, p1, p2, p3;
};

Seg SegmentOf(const BezierPath& path, int s) {
    size_t n = path.anchors.size();
    size_t a = static_cast<size_t>(s), b = (a + 1) % n;
    // A segment leaves by its start's after control and arrives by its end's before control.
    return {path.anchors[a], path.controlsAfter[a], path.controlsBefore[b], path.anchors[b]};
}
}  // namespace

VertexPath VertexPath::Build(const BezierPath& input, float spacing, Vector3 up) {
    VertexPath out;
    out.closed = input.closed;
    // A path with all its controls is read as it is; only a short one is copied to fill them.
    BezierPath filled;
    const bool complete = input.controlsBefore.size() == input.anchors.size() &&
                          input.controlsAfter.size() == input.anchors.size();
    if (!complete) {
        filled = input;
        filled.FillMissingControls();
    }
    const BezierPath& path = complete ? input : filled;
    int segs = path.segmentCount();
    if (segs == 0) {
        if (!path.anchors.empty()) {
            out.positions.push_back(path.anchors[0]);
            out.tangents.push_back(Vector3::forward());
            out.normals.push_back(Vector3::Cross(up, Vector3::forward()).normalized());
            out.ups.push_back(up);
            out.times.push_back(0.0f);
            out.distances.push_back(0.0f);
        }
        return out;
    }
    // Dense arc-length table, then samples at even distances.
    const int res = 64;
    // Entry s * 64 + k is the length up to k/64 of segment s. Two segments need 129 entries, since
    // their joint is shared.
    std::vector<float> cum(static_cast<size_t>(segs * res + 1), 0.0f);
    Vector3 prev = path.anchors[0];
    for (int s = 0; s < segs; ++s) {
        Seg g = SegmentOf(path, s);
        for (int k = 1; k <= res; ++k) {
            Vector3 p = bezier::Point(g.p0, g.p1, g.p2, g.p3, static_cast<float>(k) / res);
            size_t j = static_cast<size_t>(s * res + k);
            cum[j] = cum[j - 1] + Vector3::Distance(prev, p);
            prev = p;
        }
    }
    out.length = cum.back();
    // The floor keeps a zero or negative spacing out of the division below.
    spacing = Mathf::Max(spacing, 1e-3f);
    int steps = Mathf::Max(1, Mathf::RoundToInt(out.length / spacing));
    int count = input.closed ? Mathf::Max(3, steps) : steps + 1;
    // Length 10 at spacing 3 gives 3 steps. Open, that is 4 samples at 0, 3.33, 6.67 and 10;
    // closed, 3 samples without the last, since it would repeat the start.
    int divisions = input.closed ? count : count - 1;
    Vector3 normal{};
    for (auto* v : {&out.positions, &out.tangents, &out.normals, &out.ups}) v->reserve(static_cast<size_t>(count));
    out.distances.reserve(static_cast<size_t>(count));
    out.times.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        float d = out.length * static_cast<float>(i) / static_cast<float>(divisions);
        auto it = std::upper_bound(cum.begin(), cum.end(), d);
        // Entries j - 1 and j enclose d. At the full length the search runs past the table, and
        // the clamp brings j back to the last entry.
        size_t j = std::clamp<size_t>(static_cast<size_t>(it - cum.begin()), 1, cum.size() - 1);
        float f = cum[j] > cum[j - 1] ? Mathf::Clamp01((d - cum[j - 1]) / (cum[j] - cum[j - 1])) : 0.0f;
        // Halfway between entries 70 and 71, u is 70.5 / 64 = 1.10, so segment 1 at t = 0.10. At
        // the path's end u equals segs, and the min below picks the last segment with t = 1.
        float u = (static_cast<float>(j - 1) + f) / res;
        int s = std::min(static_cast<int>(u), segs - 1);
        Seg g = SegmentOf(path, s);
        float t = Mathf::Clamp01(u - static_cast<float>(s));
        Vector3 p = bezier::Point(g.p0, g.p1, g.p2, g.p3, t);
        Vector3 tan = bezier::Tangent(g.p0, g.p1, g.p2, g.p3, t);
        if (i == 0) {
            normal = Vector3::Cross(up, tan).normalized();
            // Up x tangent vanishes when the path starts along up, so another axis has to supply
            // the first normal.
            if (normal.sqrMagnitude() == 0.0f) normal = Vector3::Cross(Vector3::forward(), tan).normalized();
        } else {
            // Rotation-minimising frame (double reflection): the normal turns with the tangent only.
            Vector3 v1 = p - out.positions.back();
            float c1 = Vector3::Dot(v1, v1);
            if (c1 > 1e-12f) {
                // The first reflection mirrors the old normal and tangent across the step between
                // the samples; the second takes the mirrored tangent onto the new one. Two
                // reflections make a rotation. Coinciding samples skip this and keep the old
                // normal.
                Vector3 rL = normal - v1 * (2.0f / c1 * Vector3::Dot(v1, normal));
                Vector3 tL = out.tangents.back() - v1 * (2.0f / c1 * Vector3::Dot(v1, out.tangents.back()));
                Vector3 v2 = tan - tL;
                float c2 = Vector3::Dot(v2, v2);
                normal = c2 > 1e-12f ? rL - v2 * (2.0f / c2 * Vector3::Dot(v2, rL)) : rL;
                // Removes rounding drift, so the normal stays square to the tangent over many
                // samples.
                normal = Vector3::ProjectOnPlane(normal, tan).normalized();
            }
        }
        out.positions.push_back(p);
        out.tangents.push_back(tan);
        out.normals.push_back(normal);
        out.ups.push_back(Vector3::Cross(tan, normal).normalized());
        out.distances.push_back(d);
        out.times.push_back(out.length > 0.0f ? d / out.length : 0.0f);
    }
    return out;
}

Vector3 VertexPath::GetPointAtDistance(float distance) const {
    if (positions.empty()) return {};
    if (positions.size() == 1 || length <= 0.0f) return positions[0];
    float d = closed ? Mathf::Repeat(distance, length) : Mathf::Clamp(distance, 0.0f, length);
    auto it = std::upper_bound(distances.begin(), distances.end(), d);
    size_t j = static_cast<size_t>(it - distances.begin());
    // Past the last sample of a closed path lies the gap back to the first. With length 10 and the
    // last sample at 6.67, d = 8.33 lands halfway between them.
    if (j >= distances.size()) {
        if (!closed) return positions.back();
        float a = distances.back();
        float f = length > a ? (d - a) / (length - a) : 0.0f;
        return Vector3::Lerp(positions.back(), positions.front(), f);
    }
    if (j == 0) return positions[0];
    float a = distances[j - 1], b = distances[j];
    return Vector3::Lerp(positions[j - 1], positions[j], b > a ? (d - a) / (b - a) : 0.0f);
}

}  // namespace heft
