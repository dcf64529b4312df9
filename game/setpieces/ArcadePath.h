#pragma once
// A route for the arcade holder: a spline, and a cursor on it that advances by itself at
// the speed stored in each control point's "speed" field.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace heft {

template <class T>
class TypeBuilder;
class BezierSpline;
class SplineCursor;

class ArcadePath final : public Behaviour {
public:
    static void Reflect(TypeBuilder<ArcadePath>& t);

    static constexpr const char* SpeedField = "speed";

    Ref<BezierSpline> curve;  // also answers the distance queries
    Ref<SplineCursor> trs;
    float defaultSpeed = 5.0f;

    // Every control point's "speed" := defaultSpeed.
    void SetDefaultSpeed();
    void ResetTrs();
    // Both read the cursor where it is now; the argument is not used.
    Vector3 GetPositionOnPath(float distance) const;
    Vector3 GetLookAtPosition() const;
    Vector3 GetTangent(int index) const;
    Vector3 GetTangent(float distance) const;
    float GetDistance(int index) const;
    float GetMaxDistanceOnPath() const;
    float GetRatioInPath(float distanceTravelled) const;
    float CursorRatio() const;
    bool IsEnd() const;
    Vector3 LastPointOnCurve() const;
};

}  // namespace heft
