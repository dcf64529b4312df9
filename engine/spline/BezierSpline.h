#pragma once
// A cubic Bezier spline on a scene object: control points with two handles each, and
// per-point data (usableForRoad, named float fields such as "speed"). Queries are in
// world space by arc length ("distance") or by ratio of the total length; they use an
// arc-length table rebuilt when a point or the object's transform changes.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace heft {

template <class T>
class TypeBuilder;

// Free: handles independent. Aligned: opposite directions, own lengths. Mirrored: the
// second handle is the first one reflected (the "symmetrical" mode).
enum class BezierHandleMode { Free = 0, Aligned = 1, Mirrored = 2 };

struct BezierPoint {
    Vector3 position;   // local to the spline's transform
    Vector3 handle1;    // first handle (before the point), offset from position, local
    Vector3 handle2;    // second handle (after the point), offset from position, local
    BezierHandleMode handleMode = BezierHandleMode::Mirrored;
    bool usableForRoad = true;
    std::vector<float> fields;  // by the spline's field index; missing entries read 0
    uint32_t id = 0;            // stable while the point exists, unique in its spline

    static void Reflect(TypeBuilder<BezierPoint>& t);
};

class BezierSpline : public Component {
public:
    static void Reflect(TypeBuilder<BezierSpline>& t);
    // Points loaded from a file come without ids.
    void Awake() override { AssignIds(); }

    // Closed: a last segment joins the last point back to the first.
    bool loop() const { return loop_; }
    void SetLoop(bool loop);
    // Table samples per segment (4 to 1024); more gives a closer arc length.
    int resolution() const { return resolution_; }
    void SetResolution(int samplesPerSegment);

    // --- points
    int pointCount() const { return static_cast<int>(points_.size()); }
    const BezierPoint& GetPoint(int index) const { return points_[static_cast<size_t>(index)]; }
    const std::vector<BezierPoint>& points() const { return points_; }
    // New point at a world position with zero handles; returns its index.
    int AddPoint(Vector3 worldPosition);
    int InsertPoint(int index, Vector3 worldPosition);
    // Full point (local values) at an index; returns its index.
    int InsertPoint(int index, BezierPoint point);
    bool RemovePoint(int index);
    void ClearPoints();
    // Index of the point with that id, -1 when gone.
    int IndexOf(uint32_t pointId);
    // Id of the point at an index (0 when out of range).
    uint32_t PointId(int index);

    Vector3 GetPointPosition(int index) const;     // world
    Vector3 GetHandle1Position(int index) const;   // world position of the first handle
    Vector3 GetHandle2Position(int index) const;   // world position of the second handle
    void SetPointPosition(int index, Vector3 worldPosition);  // handles move along
    // Setting one handle updates the other as the point's mode says.
    void SetHandle1Position(int index, Vector3 worldPosition);
    void SetHandle2Position(int index, Vector3 worldPosition);
    void SetLocalPoint(int index, Vector3 position, Vector3 handle1Offset, Vector3 handle2Offset);
    void SetHandleMode(int index, BezierHandleMode mode);
    void SetUsableForRoad(int index, bool usable);

    // --- named per-point float fields
    int FieldIndex(std::string_view name) const;
    int AddField(std::string_view name);  // existing index if already there
    const std::vector<std::string>& fieldNames() const { return fieldNames_; }
    float GetField(int pointIndex, int fieldIndex) const;
    void SetField(int pointIndex, int fieldIndex, float value);
    float GetField(int pointIndex, std::string_view name, float fallback = 0.0f) const;
    void SetField(int pointIndex, std::string_view name, float value);  // adds the field if missing

    // --- queries, world space
    float length() const;
    // Arc length from the start to point `index` (length() for the closing point of a loop).
    float GetPointDistance(int index) const;
    Vector3 GetPositionAtDistance(float distance) const;
    Vector3 GetPositionAtRatio(float ratio) const { return GetPositionAtDistance(ratio * length()); }
    Vector3 GetTangentAtDistance(float distance) const;
    Vector3 GetTangentAtRatio(float ratio) const { return GetTangentAtDistance(ratio * length()); }
    // Sideways unit vector, up x tangent with the object's up: points right of the direction of travel.
    Vector3 GetNormalAtDistance(float distance) const;
    Vector3 GetNormalAtRatio(float ratio) const { return GetNormalAtDistance(ratio * length()); }
    float GetRatio(float distance) const;
    // Arc length of the spline point nearest to a world position.
    float GetClosestDistance(Vector3 worldPosition) const;
    // Segment (from point i to i+1) and the fraction of its arc length at a distance.
    void GetSegmentAtDistance(float distance, int& segment, float& fraction) const;
    // Point on segment i at Bezier parameter t, world.
    Vector3 Evaluate(int segment, float t) const;
    int segmentCount() const;

private:
    struct Segment {
        Vector3 p0, p1, p2, p3;  // world
    };
    void Changed() { ++version_; }
    void AssignIds();
    void Rebuild() const;
    void EnsureTable() const;
    float Wrap(float distance) const;
    // Table index range search: global parameter u (segment + t) at a distance.
    float ParameterAt(float distance) const;
    Vector3 SegmentPoint(float u) const;
    Vector3 SegmentTangent(float u) const;
    void ApplyMode(BezierPoint& p, bool firstChanged);

    std::vector<BezierPoint> points_;
    std::vector<std::string> fieldNames_;
    bool loop_ = false;
    mutable int resolution_ = 32;  // clamped when the table is built (files may hold anything)
    uint32_t nextId_ = 1;
    uint32_t version_ = 1;

    mutable uint32_t builtVersion_ = 0;
    mutable uint32_t builtTransform_ = 0;
    mutable std::vector<Segment> segments_;
    mutable std::vector<float> cumulative_;   // arc length at each table sample
    mutable std::vector<Vector3> samples_;    // world position at each table sample
};

}  // namespace heft
