/*
 * Holds a place on a spline as an arc length and derives position, tangent, rotation and speed
 * from it when asked. Each move made here ends in SetDistance, which wraps or clamps the value to
 * the current length. Update runs in a fixed order: speed at the old place, the step, then the
 * followers.
 */
#include "engine/spline/SplineCursor.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace heft {

void SplineCursor::Reflect(TypeBuilder<SplineCursor>& t) {
    t.Base<Behaviour>()
        .Field("spline", &SplineCursor::spline)
        .Field("autoAdvance", &SplineCursor::autoAdvance)
        .Field("speed", &SplineCursor::speed)
        .Field("endMode", &SplineCursor::endMode)
        .Field("alignFollowers", &SplineCursor::alignFollowers)
        .Field("followers", &SplineCursor::followers)
        .Field("distance", &SplineCursor::distance_)
        .Method("UpdateFollowers", &SplineCursor::UpdateFollowers);
}

void SplineCursor::SetDistance(float distance) {
    const BezierSpline* s = spline.Get();
    float len = s ? s->length() : 0.0f;
    // A missing or zero-length spline resets the cursor to the start; the earlier distance is not
    // kept.
    if (len <= 0.0f) {
        distance_ = 0.0f;
        return;
    }
    // On a length of 10, Loop turns 12 into 2 and -1 into 9, while Stop gives 10 and 0.
    if (endMode == CursorEndMode::Loop) distance_ = Mathf::Repeat(distance, len);
    else distance_ = Mathf::Clamp(distance, 0.0f, len);
}

float SplineCursor::ratio() const {
    const BezierSpline* s = spline.Get();
    return s ? s->GetRatio(distance_) : 0.0f;
}

void SplineCursor::SetRatio(float r) {
    const BezierSpline* s = spline.Get();
    SetDistance(s ? Mathf::Clamp01(r) * s->length() : 0.0f);
}

Vector3 SplineCursor::position() const {
    const BezierSpline* s = spline.Get();
    return s ? s->GetPositionAtDistance(distance_) : transform()->position();
}

Vector3 SplineCursor::tangent() const {
    const BezierSpline* s = spline.Get();
    return s ? s->GetTangentAtDistance(distance_) : transform()->forward();
}

Quaternion SplineCursor::rotation() const {
    const BezierSpline* s = spline.Get();
    if (!s) return transform()->rotation();
    return Quaternion::LookRotation(tangent(), s->transform()->up());
}

float SplineCursor::currentSpeed() const {
    const BezierSpline* s = spline.Get();
    if (!s) return 0.0f;
    int field = s->FieldIndex("speed");
    if (field < 0 || s->pointCount() == 0) return speed;
    int segment;
    float f;
    s->GetSegmentAtDistance(distance_, segment, f);
    // The modulo pairs the last point with the first, so the index stays in range.
    int next = (segment + 1) % s->pointCount();
    // With speed 2, field values 1 and 3 and f 0.25 this gives 2 * 1.5 = 3.
    return speed * Mathf::LerpUnclamped(s->GetField(segment, field), s->GetField(next, field), f);
}

void SplineCursor::UpdateFollowers() {
    if (!spline) return;
    // Read once before the loop, so each follower gets the same pose even if moving one affects
    // the spline.
    Vector3 p = position();
    Quaternion r = rotation();
    for (const auto& f : followers) {
        Transform* t = f.Get();
        if (!t) continue;
        if (alignFollowers) t->SetPositionAndRotation(p, r);
        else t->SetPosition(p);
    }
}

void SplineCursor::Update() {
    if (!autoAdvance || !spline) return;
    Advance(currentSpeed() * Time::deltaTime());
    UpdateFollowers();
}

}  // namespace heft
