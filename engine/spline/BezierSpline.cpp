/*
 * Stores a spline as local control points and answers world-space queries by arc length. Edits
 * that alter the curve bump a version number, and the public queries call EnsureTable, which
 * rebuilds the cached world segments and sample table when that version or the transform's change
 * count differs. A distance is wrapped or clamped, looked up in the table and refined into a
 * global parameter u, whose whole part selects the segment and whose fraction is the Bezier
 * parameter. The private helpers read the cache directly, so they need EnsureTable to have run.
 */
#include "engine/spline/BezierSpline.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/spline/Bezier.h"

namespace heft {

// The id is not registered; points that arrive with id 0 are numbered by AssignIds.
void BezierPoint::Reflect(TypeBuilder<BezierPoint>& t) {
    t.Field("position", &BezierPoint::position)
        .Field("handle1", &BezierPoint::handle1)
        .Field("handle2", &BezierPoint::handle2)
        .Field("handleMode", &BezierPoint::handleMode)
        .Field("usableForRoad", &BezierPoint::usableForRoad)
        .Field("fields", &BezierPoint::fields);
}

void BezierSpline::Reflect(TypeBuilder<BezierSpline>& t) {
    t.Base<Component>()
        .Field("points", &BezierSpline::points_)
        .Field("fieldNames", &BezierSpline::fieldNames_)
        .Field("loop", &BezierSpline::loop_)
        .Field("resolution", &BezierSpline::resolution_);
}

// Zero marks a point without an id. Existing ids are left alone, so calling this repeatedly is
// harmless to references held by id.
void BezierSpline::AssignIds() {
    for (auto& p : points_) {
        if (p.id == 0) p.id = nextId_++;
    }
}

void BezierSpline::SetLoop(bool loop) {
    if (loop_ != loop) {
        loop_ = loop;
        Changed();
    }
}

// Sample count per segment sets the table size, so the cache has to be invalidated here too.
void BezierSpline::SetResolution(int samplesPerSegment) {
    resolution_ = std::clamp(samplesPerSegment, 4, 1024);
    Changed();
}

int BezierSpline::AddPoint(Vector3 worldPosition) { return InsertPoint(pointCount(), worldPosition); }

int BezierSpline::InsertPoint(int index, Vector3 worldPosition) {
    BezierPoint p;
    p.position = transform()->InverseTransformPoint(worldPosition);
    return InsertPoint(index, std::move(p));
}

int BezierSpline::InsertPoint(int index, BezierPoint point) {
    index = std::clamp(index, 0, pointCount());
    AssignIds();
    // Any id the caller's point carried is replaced, so inserting a copy of an existing point
    // cannot duplicate its id.
    point.id = nextId_++;
    // Pads with zeros or truncates, leaving one value per field name.
    point.fields.resize(fieldNames_.size(), 0.0f);
    points_.insert(points_.begin() + index, std::move(point));
    Changed();
    return index;
}

// Later points move down one index but keep their ids, so a reference that must survive edits
// should hold an id and use IndexOf.
bool BezierSpline::RemovePoint(int index) {
    if (index < 0 || index >= pointCount()) return false;
    points_.erase(points_.begin() + index);
    Changed();
    return true;
}

void BezierSpline::ClearPoints() {
    points_.clear();
    Changed();
}

uint32_t BezierSpline::PointId(int index) {
    if (index < 0 || index >= pointCount()) return 0;
    AssignIds();
    return points_[static_cast<size_t>(index)].id;
}

int BezierSpline::IndexOf(uint32_t pointId) {
    AssignIds();
    for (size_t i = 0; i < points_.size(); ++i) {
        if (points_[i].id == pointId) return static_cast<int>(i);
    }
    return -1;
}

Vector3 BezierSpline::GetPointPosition(int i) const { return transform()->TransformPoint(GetPoint(i).position); }
Vector3 BezierSpline::GetHandle1Position(int i) const {
    const BezierPoint& p = GetPoint(i);
    return transform()->TransformPoint(p.position + p.handle1);
}
Vector3 BezierSpline::GetHandle2Position(int i) const {
    const BezierPoint& p = GetPoint(i);
    return transform()->TransformPoint(p.position + p.handle2);
}

// Handles are offsets from the point, so they follow without being touched. The index must be in
// range, as in the other setters that index points_ directly.
void BezierSpline::SetPointPosition(int i, Vector3 worldPosition) {
    points_[static_cast<size_t>(i)].position = transform()->InverseTransformPoint(worldPosition);
    Changed();
}

// Adjusts the opposite handle after one was set; firstChanged says that handle1 is the one to
// keep.
void BezierSpline::ApplyMode(BezierPoint& p, bool firstChanged) {
    Vector3& set = firstChanged ? p.handle1 : p.handle2;
    Vector3& other = firstChanged ? p.handle2 : p.handle1;
    switch (p.handleMode) {
        case BezierHandleMode::Free: break;
        case BezierHandleMode::Mirrored: other = -set; break;
        case BezierHandleMode::Aligned: {
            float len = other.magnitude();
            Vector3 dir = set.normalized();
            // Aligned keeps the other handle's length: setting (3,0,0) against a handle of length
            // 2 gives (-2,0,0). A zero handle has no direction, so the other one is then left as
            // it was.
            if (dir.sqrMagnitude() > 0.0f) other = dir * -len;
            break;
        }
    }
}

void BezierSpline::SetHandle1Position(int i, Vector3 worldPosition) {
    BezierPoint& p = points_[static_cast<size_t>(i)];
    p.handle1 = transform()->InverseTransformPoint(worldPosition) - p.position;
    ApplyMode(p, true);
    Changed();
}

void BezierSpline::SetHandle2Position(int i, Vector3 worldPosition) {
    BezierPoint& p = points_[static_cast<size_t>(i)];
    p.handle2 = transform()->InverseTransformPoint(worldPosition) - p.position;
    ApplyMode(p, false);
    Changed();
}

// Stores both offsets exactly as given; the handle mode is not applied.
void BezierSpline::SetLocalPoint(int i, Vector3 position, Vector3 handle1Offset, Vector3 handle2Offset) {
    BezierPoint& p = points_[static_cast<size_t>(i)];
    p.position = position;
    p.handle1 = handle1Offset;
    p.handle2 = handle2Offset;
    Changed();
}

void BezierSpline::SetHandleMode(int i, BezierHandleMode mode) {
    BezierPoint& p = points_[static_cast<size_t>(i)];
    p.handleMode = mode;
    // On a mode change handle1 wins and handle2 is adapted to it.
    ApplyMode(p, true);
    Changed();
}

// No Changed() call, because the table depends only on geometry; the field setters skip it for the
// same reason.
void BezierSpline::SetUsableForRoad(int i, bool usable) { points_[static_cast<size_t>(i)].usableForRoad = usable; }

int BezierSpline::FieldIndex(std::string_view name) const {
    for (size_t i = 0; i < fieldNames_.size(); ++i) {
        if (fieldNames_[i] == name) return static_cast<int>(i);
    }
    return -1;
}

int BezierSpline::AddField(std::string_view name) {
    int at = FieldIndex(name);
    if (at >= 0) return at;
    fieldNames_.emplace_back(name);
    // Existing points get 0 for the new field.
    for (auto& p : points_) p.fields.resize(fieldNames_.size(), 0.0f);
    return static_cast<int>(fieldNames_.size()) - 1;
}

float BezierSpline::GetField(int pointIndex, int fieldIndex) const {
    if (pointIndex < 0 || pointIndex >= pointCount() || fieldIndex < 0) return 0.0f;
    const auto& f = GetPoint(pointIndex).fields;
    return static_cast<size_t>(fieldIndex) < f.size() ? f[static_cast<size_t>(fieldIndex)] : 0.0f;
}

void BezierSpline::SetField(int pointIndex, int fieldIndex, float value) {
    if (pointIndex < 0 || pointIndex >= pointCount() || fieldIndex < 0) return;
    auto& f = points_[static_cast<size_t>(pointIndex)].fields;
    // Grows this point's list on demand, filling the skipped entries with 0.
    if (static_cast<size_t>(fieldIndex) >= f.size()) f.resize(static_cast<size_t>(fieldIndex) + 1, 0.0f);
    f[static_cast<size_t>(fieldIndex)] = value;
}

float BezierSpline::GetField(int pointIndex, std::string_view name, float fallback) const {
    int f = FieldIndex(name);
    // The fallback covers unknown names only; a known field with no entry on this point reads 0.
    return f < 0 ? fallback : GetField(pointIndex, f);
}

void BezierSpline::SetField(int pointIndex, std::string_view name, float value) {
    SetField(pointIndex, AddField(name), value);
}

int BezierSpline::segmentCount() const {
    int n = pointCount();
    if (n < 2) return 0;
    // Three points give two segments when open and three when closed.
    return loop_ ? n : n - 1;
}

// Runs from const queries, so the cache and resolution_ are mutable. builtVersion_ starts at 0 and
// version_ at 1, which forces the first build.
void BezierSpline::EnsureTable() const {
    uint32_t tc = transform()->changeCount();
    if (builtVersion_ == version_ && builtTransform_ == tc) return;
    builtVersion_ = version_;
    builtTransform_ = tc;
    resolution_ = std::clamp(resolution_, 4, 1024);  // a file may hold anything
    Rebuild();
}

void BezierSpline::Rebuild() const {
    // Transforms are affine, so the world curve is the Bezier of the world control points.
    const Transform* t = transform();
    int segs = segmentCount();
    segments_.resize(static_cast<size_t>(segs));
    for (int s = 0; s < segs; ++s) {
        const BezierPoint& a = points_[static_cast<size_t>(s)];
        // The modulo joins the last point of a loop back to point 0.
        const BezierPoint& b = points_[static_cast<size_t>((s + 1) % pointCount())];
        segments_[static_cast<size_t>(s)] = {t->TransformPoint(a.position), t->TransformPoint(a.position + a.handle2),
                                             t->TransformPoint(b.position + b.handle1), t->TransformPoint(b.position)};
    }
    // Neighbouring segments share their joint sample, hence the single extra entry: 3 segments at
    // 32 samples give 97. Sample j lies at u = j / resolution_.
    size_t n = static_cast<size_t>(segs) * static_cast<size_t>(resolution_) + 1;
    cumulative_.resize(n);
    samples_.resize(n);
    // Even without segments the table keeps one entry, so back() and samples_[0] stay valid for
    // the queries.
    if (segs == 0) {
        cumulative_[0] = 0.0f;
        samples_[0] = pointCount() > 0 ? t->TransformPoint(points_[0].position) : t->position();
        return;
    }
    samples_[0] = segments_[0].p0;
    cumulative_[0] = 0.0f;
    // Summed in double so that many short chords do not pile up float rounding error.
    double total = 0.0;
    size_t j = 1;
    for (int s = 0; s < segs; ++s) {
        const Segment& g = segments_[static_cast<size_t>(s)];
        for (int k = 1; k <= resolution_; ++k, ++j) {
            Vector3 p = bezier::Point(g.p0, g.p1, g.p2, g.p3, static_cast<float>(k) / static_cast<float>(resolution_));
            total += Vector3::Distance(samples_[j - 1], p);
            samples_[j] = p;
            cumulative_[j] = static_cast<float>(total);
        }
    }
}

float BezierSpline::length() const {
    EnsureTable();
    return cumulative_.back();
}

// On a loop of length 10, distance 12 becomes 2; on an open spline it becomes 10.
float BezierSpline::Wrap(float distance) const {
    float len = cumulative_.back();
    if (len <= 0.0f) return 0.0f;
    if (loop_) return Mathf::Repeat(distance, len);
    return Mathf::Clamp(distance, 0.0f, len);
}

float BezierSpline::ParameterAt(float distance) const {
    float d = Wrap(distance);
    size_t n = cumulative_.size();
    if (n < 2) return 0.0f;
    // Finds the first sample beyond d, so d lies between entries j-1 and j. With entries 0, 2, 5,
    // resolution 4 and d = 3, j is 2 and u is searched between 0.25 and 0.5.
    auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), d);
    size_t j = static_cast<size_t>(it - cumulative_.begin());
    // A distance equal to the full length has no later sample and maps to the end of the last
    // segment.
    if (j >= n) return static_cast<float>(n - 1) / static_cast<float>(resolution_);
    if (j == 0) j = 1;
    float a = cumulative_[j - 1], b = cumulative_[j];
    float res = static_cast<float>(resolution_);
    float lo = static_cast<float>(j - 1) / res, hi = static_cast<float>(j) / res;
    if (b <= a) return lo;
    // The Bezier parameter is not proportional to arc length (least of all near a handle
    // that sits on its anchor), so refine within the table step by regula falsi on the chord.
    float target = d - a;
    Vector3 start = samples_[j - 1];
    // Signed errors at the two ends of the bracket, negative at lo and positive at hi; for the
    // example above they are -1 and 2, and the first guess is u = 0.333.
    float flo = -target, fhi = (b - a) - target;
    float u = lo + (hi - lo) * (target / (b - a));
    for (int i = 0; i < 6; ++i) {
        float fu = Vector3::Distance(SegmentPoint(u), start) - target;
        if (std::fabs(fu) < 1e-4f) break;  // a tenth of a millimetre
        if (fu < 0.0f) {
            lo = u;
            flo = fu;
        } else {
            hi = u;
            fhi = fu;
        }
        // Next guess is where the line through both errors crosses zero; equal errors would divide
        // by zero, so the midpoint is used.
        u = fhi != flo ? lo - flo * (hi - lo) / (fhi - flo) : 0.5f * (lo + hi);
    }
    return u;
}

Vector3 BezierSpline::SegmentPoint(float u) const {
    int segs = static_cast<int>(segments_.size());
    // The clamp keeps the end of the curve on the last segment: with 3 segments, u = 3 becomes
    // segment 2 at t = 1, while u = 1.25 is segment 1 at t = 0.25.
    int s = std::clamp(static_cast<int>(std::floor(u)), 0, segs - 1);
    const Segment& g = segments_[static_cast<size_t>(s)];
    return bezier::Point(g.p0, g.p1, g.p2, g.p3, Mathf::Clamp01(u - static_cast<float>(s)));
}

Vector3 BezierSpline::SegmentTangent(float u) const {
    int segs = static_cast<int>(segments_.size());
    int s = std::clamp(static_cast<int>(std::floor(u)), 0, segs - 1);
    const Segment& g = segments_[static_cast<size_t>(s)];
    return bezier::Tangent(g.p0, g.p1, g.p2, g.p3, Mathf::Clamp01(u - static_cast<float>(s)));
}

Vector3 BezierSpline::Evaluate(int segment, float t) const {
    EnsureTable();
    // Without segments this is the lone point, or the object's position when there are no points.
    if (segments_.empty()) return samples_[0];
    segment = std::clamp(segment, 0, static_cast<int>(segments_.size()) - 1);
    const Segment& g = segments_[static_cast<size_t>(segment)];
    return bezier::Point(g.p0, g.p1, g.p2, g.p3, Mathf::Clamp01(t));
}

Vector3 BezierSpline::GetPositionAtDistance(float distance) const {
    EnsureTable();
    if (segments_.empty()) return samples_[0];
    return SegmentPoint(ParameterAt(distance));
}

Vector3 BezierSpline::GetTangentAtDistance(float distance) const {
    EnsureTable();
    if (segments_.empty()) return transform()->forward();
    return SegmentTangent(ParameterAt(distance));
}

Vector3 BezierSpline::GetNormalAtDistance(float distance) const {
    Vector3 tangent = GetTangentAtDistance(distance);
    Vector3 n = Vector3::Cross(transform()->up(), tangent);
    // A tangent parallel to the object's up gives no usable cross product, so forward stands in
    // for up.
    if (n.sqrMagnitude() < 1e-10f) n = Vector3::Cross(transform()->forward(), tangent);
    return n.normalized();
}

float BezierSpline::GetRatio(float distance) const {
    float len = length();
    // Clamps instead of wrapping, on loops as well.
    return len > 0.0f ? Mathf::Clamp01(distance / len) : 0.0f;
}

float BezierSpline::GetPointDistance(int index) const {
    EnsureTable();
    if (index <= 0 || segments_.empty()) return 0.0f;
    // Control points fall on each resolution_-th sample: point 3 at resolution 32 is entry 96.
    // Indices past the end give the full length.
    size_t j = std::min(cumulative_.size() - 1, static_cast<size_t>(index) * static_cast<size_t>(resolution_));
    return cumulative_[j];
}

void BezierSpline::GetSegmentAtDistance(float distance, int& segment, float& fraction) const {
    EnsureTable();
    segment = 0;
    fraction = 0.0f;
    if (segments_.empty()) return;
    float d = Wrap(distance);
    size_t res = static_cast<size_t>(resolution_);
    auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), d);
    size_t j = static_cast<size_t>(it - cumulative_.begin());
    // A distance exactly on a joint counts as the start of the next segment. At the full length of
    // an open spline the division yields one past the last segment, which the next line pulls
    // back, giving fraction 1.
    int s = static_cast<int>(j == 0 ? 0 : (j - 1) / res);
    s = std::min(s, static_cast<int>(segments_.size()) - 1);
    float a = cumulative_[static_cast<size_t>(s) * res], b = cumulative_[static_cast<size_t>(s + 1) * res];
    segment = s;
    fraction = b > a ? Mathf::Clamp01((d - a) / (b - a)) : 0.0f;
}

float BezierSpline::GetClosestDistance(Vector3 worldPosition) const {
    EnsureTable();
    if (segments_.empty()) return 0.0f;
    // Nearest table sample, then a golden-section search on the curve either side of it.
    size_t best = 0;
    float bestSq = Mathf::Infinity;
    for (size_t j = 0; j < samples_.size(); ++j) {
        float sq = (samples_[j] - worldPosition).sqrMagnitude();
        if (sq < bestSq) {
            bestSq = sq;
            best = j;
        }
    }
    float res = static_cast<float>(resolution_);
    float maxU = static_cast<float>(samples_.size() - 1) / res;
    // The bracket spans one sample either side of the best one: sample 10 at resolution 32 gives u
    // from 9/32 to 11/32. It stops at the ends of the table, on a loop too.
    float lo = Mathf::Max(0.0f, (static_cast<float>(best) - 1.0f) / res);
    float hi = Mathf::Min(maxU, (static_cast<float>(best) + 1.0f) / res);
    auto dist = [&](float u) { return (SegmentPoint(u) - worldPosition).sqrMagnitude(); };
    // With the golden ratio one of the two probes can be reused after each cut, so a pass costs
    // one new evaluation; 30 passes shrink the bracket to under a millionth of its width.
    const float g = 0.618034f;
    float a = hi - g * (hi - lo), b = lo + g * (hi - lo);
    float fa = dist(a), fb = dist(b);
    for (int i = 0; i < 30; ++i) {
        if (fa < fb) {
            hi = b;
            b = a;
            fb = fa;
            a = hi - g * (hi - lo);
            fa = dist(a);
        } else {
            lo = a;
            a = b;
            fa = fb;
            b = lo + g * (hi - lo);
            fb = dist(b);
        }
    }
    float u = 0.5f * (lo + hi);
    // Back from the parameter to arc length through the table.
    size_t j0 = std::min(static_cast<size_t>(u * res), cumulative_.size() - 2);
    float d = cumulative_[j0] + Vector3::Distance(SegmentPoint(u), samples_[j0]);
    // The added chord must not carry the result past the next sample's arc length.
    return Mathf::Min(d, cumulative_[j0 + 1]);
}

}  // namespace heft
