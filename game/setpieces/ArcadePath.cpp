/*
 * Answers questions about a route from two sources: the spline for tangents, distances and length,
 * and the cursor for the current position and progress. When a reference is missing, the queries
 * return a fallback, such as this object's own position, a forward vector or zero, so callers need
 * not check first.
 */
#include "game/setpieces/ArcadePath.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/spline/BezierSpline.h"
#include "engine/spline/SplineCursor.h"

namespace heft {

void ArcadePath::Reflect(TypeBuilder<ArcadePath>& t) {
    t.Base<Behaviour>()
        .Field("curve", &ArcadePath::curve)
        .Field("trs", &ArcadePath::trs)
        .Field("defaultSpeed", &ArcadePath::defaultSpeed)
        .Method("SetDefaultSpeed", &ArcadePath::SetDefaultSpeed)
        .Method("ResetTrs", &ArcadePath::ResetTrs);
}

void ArcadePath::SetDefaultSpeed() {
    BezierSpline* s = curve.Get();
    if (!s) return;
    for (int i = 0; i < s->pointCount(); ++i) s->SetField(i, SpeedField, defaultSpeed);
}

// Puts the cursor back at the start, so that CursorRatio and IsEnd measure the next ride afresh.
void ArcadePath::ResetTrs() {
    if (SplineCursor* c = trs.Get()) c->SetDistance(0.0f);
}

Vector3 ArcadePath::GetPositionOnPath(float distance) const {
    (void)distance;
    const SplineCursor* c = trs.Get();
    return c ? c->position() : transform()->position();
}

// The point lies one tangent vector beyond the cursor, which gives a follower standing at the
// cursor a direction to face. Without a cursor it equals the position fallback and gives none.
Vector3 ArcadePath::GetLookAtPosition() const {
    const SplineCursor* c = trs.Get();
    return c ? c->position() + c->tangent() : transform()->position();
}

// An int argument picks this overload and a float the next: GetTangent(3) asks at control point 3,
// GetTangent(3.0f) at distance 3. A bad index yields forward.
Vector3 ArcadePath::GetTangent(int index) const {
    const BezierSpline* s = curve.Get();
    if (!s || index < 0 || index >= s->pointCount()) return Vector3::forward();
    return s->GetTangentAtDistance(s->GetPointDistance(index));
}

Vector3 ArcadePath::GetTangent(float distance) const {
    const BezierSpline* s = curve.Get();
    return s ? s->GetTangentAtDistance(distance) : Vector3::forward();
}

// A bad index returns 0, which a caller cannot tell from a point at the very start of the route.
float ArcadePath::GetDistance(int index) const {
    const BezierSpline* s = curve.Get();
    if (!s || index < 0 || index >= s->pointCount()) return 0.0f;
    return s->GetPointDistance(index);
}

float ArcadePath::GetMaxDistanceOnPath() const {
    const BezierSpline* s = curve.Get();
    return s ? s->length() : 0.0f;
}

float ArcadePath::GetRatioInPath(float distanceTravelled) const {
    const BezierSpline* s = curve.Get();
    return s ? s->GetRatio(distanceTravelled) : 0.0f;
}

float ArcadePath::CursorRatio() const {
    const SplineCursor* c = trs.Get();
    return c ? c->ratio() : 1.0f;
}

// A route without a cursor is over at once rather than never.
bool ArcadePath::IsEnd() const { return CursorRatio() >= 1.0f; }

Vector3 ArcadePath::LastPointOnCurve() const {
    const BezierSpline* s = curve.Get();
    // An empty spline must be caught here, as the last index would be -1.
    if (!s || s->pointCount() == 0) return transform()->position();
    return s->GetPointPosition(s->pointCount() - 1);
}

}  // namespace heft
