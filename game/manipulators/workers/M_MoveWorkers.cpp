/*
 * Moves transforms and UI rectangles with a range of per-tick strategies: fixed-speed steps,
 * snapping or damping towards a goal, walking a list of points, and blending between stored
 * positions. The usual path is to resolve the target, report through Fail if it is missing,
 * compute a new position and write it. The steppers work from wherever the target is now, so other
 * movement adds up with theirs. The point walker, the list mover and the UI mover rely on values
 * prepared in Play, so Play has to run before their ticks.
 */
#include "game/manipulators/workers/M_MoveWorkers.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"
#include "game/manipulators/Manipulator.h"

namespace heft {

void M_MoveForward::Reflect(TypeBuilder<M_MoveForward>& t) {
    t.Base<M_TransformBase>()
        .Field("Speed", &M_MoveForward::Speed)
        .Field("space", &M_MoveForward::space)
        .Field("StartAt", &M_MoveForward::StartAt)
        .Field("StopAt", &M_MoveForward::StopAt);
}

void M_MoveForward::DoUpdate() {
    const float rl = GetRLifeTime();
    // Both ends belong to the window: with StartAt 0.2 and StopAt 0.8, ticks at exactly 0.2 and
    // 0.8 still move.
    if (rl < StartAt || rl > StopAt) return;
    Transform* t = transformToManipulate();
    if (!t) return Fail("DoUpdate", "no transform to manipulate");
    // Scaling by the tick's time step makes the distance independent of the tick rate: Speed 4
    // with a step of 0.02 moves 0.08.
    t->Translate(Vector3::forward() * (Speed * GetDTime()), space);
}

void M_MoveToward::Reflect(TypeBuilder<M_MoveToward>& t) {
    t.Base<M_TransformBase>()
        .Field("Movement", &M_MoveToward::Movement)
        .Field("Speed", &M_MoveToward::Speed)
        .Field("StopAfter", &M_MoveToward::StopAfter);
}

void M_MoveToward::DoUpdate() {
    if (GetRLifeTime() > StopAfter) return;
    Transform* t = transformToManipulate();
    if (!t) return Fail("DoUpdate", "no transform to manipulate");
    const Vector3 p = t->position();
    // The goal is set anew from the current position each tick, so it is never a place to arrive
    // at. Movement gives the direction, and its length caps a single step: with (0, 0, 1), Speed 5
    // and a step of 0.02 the target moves 0.1 along z, and a long step moves it 1 at most.
    t->SetPosition(Vector3::MoveTowards(p, p + Movement, Speed * GetDTime()));
}

void M_MoveMoveTowardsTrasform::Reflect(TypeBuilder<M_MoveMoveTowardsTrasform>& t) {
    t.Base<M_TransformBase>().Field("Target", &M_MoveMoveTowardsTrasform::Target).Field("Speed", &M_MoveMoveTowardsTrasform::Speed);
}

void M_MoveMoveTowardsTrasform::DoUpdate() {
    Transform* t = transformToManipulate();
    const Transform* target = Target.value.Get();
    // One check covers both references; if both are missing, the message names the transform to
    // manipulate.
    if (!t || !target) return Fail("DoUpdate", !t ? "no transform to manipulate" : "Target is empty");
    // The goal's position is read every tick, so a moving goal is chased. The step is limited by
    // Speed and does not overshoot the goal.
    t->SetPosition(Vector3::MoveTowards(t->position(), target->position(), Speed * GetDTime()));
}

void M_MoveFollowTransform::Reflect(TypeBuilder<M_MoveFollowTransform>& t) {
    t.Base<M_TransformBase>().Field("transformToFollow", &M_MoveFollowTransform::transformToFollow);
}

void M_MoveFollowTransform::DoUpdate() {
    Transform* t = transformToManipulate();
    const Transform* followed = transformToFollow.value.Get();
    if (!t || !followed) return Fail("DoUpdate", !t ? "no transform to manipulate" : "transformToFollow is empty");
    // Copies the position outright, with no speed limit or smoothing; rotation and scale are left
    // alone.
    t->SetPosition(followed->position());
}

void M_MoveSmoothDampTowardsTransform::Reflect(TypeBuilder<M_MoveSmoothDampTowardsTransform>& t) {
    t.Base<M_TransformBase>()
        .Field("TransformToFollow", &M_MoveSmoothDampTowardsTransform::TransformToFollow)
        .Field("Speed", &M_MoveSmoothDampTowardsTransform::Speed);
}

void M_MoveSmoothDampTowardsTransform::DoUpdate() {
    Transform* t = transformToManipulate();
    const Transform* followed = TransformToFollow.value.Get();
    if (!t || !followed) return Fail("DoUpdate", !t ? "no transform to manipulate" : "TransformToFollow is empty");
    const float dt = Time::deltaTime();
    // velocity_ has to survive between ticks, since SmoothDamp reads it and updates it; a local
    // variable would make the motion start from rest each time. The time step comes from Time
    // here, not from GetDTime.
    t->SetPosition(Vector3::SmoothDamp(t->position(), followed->position(), velocity_, Speed * dt, dt));
}

void M_MoveSmoothDampTowardsVector3::Reflect(TypeBuilder<M_MoveSmoothDampTowardsVector3>& t) {
    t.Base<M_TransformBase>()
        .Field("Vector3ToFollow", &M_MoveSmoothDampTowardsVector3::Vector3ToFollow)
        .Field("Speed", &M_MoveSmoothDampTowardsVector3::Speed)
        .Field("velocity", &M_MoveSmoothDampTowardsVector3::velocity)
        .Field("space", &M_MoveSmoothDampTowardsVector3::space);
}

void M_MoveSmoothDampTowardsVector3::DoUpdate() {
    Transform* t = transformToManipulate();
    if (!t) return Fail("DoUpdate", "no transform to manipulate");
    const float dt = Time::deltaTime();
    // Reading and writing must use the same space, because the damped result is relative to the
    // position passed in. The goal is taken as a point in that space too. Unlike in the worker
    // above, velocity is a reflected field, so it can be given a starting value.
    if (space == Space::Self)
        t->SetLocalPosition(Vector3::SmoothDamp(t->localPosition(), Vector3ToFollow.value, velocity, Speed * dt, dt));
    else
        t->SetPosition(Vector3::SmoothDamp(t->position(), Vector3ToFollow.value, velocity, Speed * dt, dt));
}

void M_MoveFollowPointsConstant::Reflect(TypeBuilder<M_MoveFollowPointsConstant>& t) {
    t.Base<M_TransformBase>()
        .Field("StopOnEnd", &M_MoveFollowPointsConstant::StopOnEnd)
        .Field("points", &M_MoveFollowPointsConstant::points)
        .Field("TimeBetweenSegmants", &M_MoveFollowPointsConstant::TimeBetweenSegmants);
}

// Places the target on the segment that starts at index. Index must be at least 0 and at most the
// number of points minus 2, since the following point is read and nothing here checks the range.
// False tells the caller that nothing was moved.
bool M_MoveFollowPointsConstant::Apply(int index, float f) {
    Transform* t = transformToManipulate();
    if (!t) return Fail("DoUpdate", "no transform to manipulate"), false;
    const auto i = static_cast<size_t>(index);
    // Index 1 with f = 0.25 gives the spot a quarter of the way from points[1] to points[2]. f is
    // not limited here, so a value above 1 goes past the segment's end.
    t->SetPosition(Vector3::LerpUnclamped(points[i], points[i + 1], f));
    return true;
}

void M_MoveFollowTransformListConstant::Reflect(TypeBuilder<M_MoveFollowTransformListConstant>& t) {
    t.Base<M_TransformBase>()
        .Field("StopOnEnd", &M_MoveFollowTransformListConstant::StopOnEnd)
        .Field("points", &M_MoveFollowTransformListConstant::points)
        .Field("TimeBetweenSegmants", &M_MoveFollowTransformListConstant::TimeBetweenSegmants)
        .Field("DeltaTimeMultiplier", &M_MoveFollowTransformListConstant::DeltaTimeMultiplier);
}

bool M_MoveFollowTransformListConstant::Apply(int index, float f) {
    Transform* t = transformToManipulate();
    const auto i = static_cast<size_t>(index);
    // Both entries are read before the target is checked, so index must be in range even when
    // there is no target. The positions are current ones, so the path follows points that move.
    const Transform* a = points[i].Get();
    const Transform* b = points[i + 1].Get();
    if (!t || !a || !b) return Fail("DoUpdate", !t ? "no transform to manipulate" : "an entry of points is empty"), false;
    t->SetPosition(Vector3::LerpUnclamped(a->position(), b->position(), f));
    return true;
}

void M_MoveFollowPointsOL::Reflect(TypeBuilder<M_MoveFollowPointsOL>& t) {
    t.Base<M_TransformBase>().Field("points", &M_MoveFollowPointsOL::points).Field("StopOnEnd", &M_MoveFollowPointsOL::StopOnEnd);
}

void M_MoveFollowPointsOL::Play() {
    CurrentIndex_ = 0;
    const Manipulator* m = settings.Get();
    // The life time is divided by the number of points, not of segments: 4 points over a life time
    // of 2 give 0.5 per segment, so the three segments take 1.5 in all. An empty list or missing
    // manipulator gives 0, which also avoids a division by zero.
    TimeBetweenSegmants_ = m && !points.empty() ? m->LifeTime / static_cast<float>(points.size()) : 0.0f;
}

void M_MoveFollowPointsOL::DoUpdate() {
    // Ends the walk once no next point is left. The cast to int matters: for 0 or 1 points the
    // limit becomes -2 or -1 and the tick returns, whereas unsigned arithmetic would wrap to a
    // huge limit and let the reads below run out of range.
    if (CurrentIndex_ > static_cast<int>(points.size()) - 2) return;
    Transform* t = transformToManipulate();
    if (!t) return Fail("DoUpdate", "no transform to manipulate");
    const float segment = TimeBetweenSegmants_;
    // Counted only after the target was found, so ticks without a target do not use up the
    // segment.
    Timer_ += GetDTime();
    const auto i = static_cast<size_t>(CurrentIndex_);
    // A life time of zero gives segments of no length: each tick lands on a segment's end.
    const float f = segment > 0.0f ? Mathf::Clamp01(Timer_ / segment) : 1.0f;
    // As f stops at 1, a tick that runs past the segment writes exactly its end point and not a
    // spot beyond it.
    t->SetPosition(Vector3::LerpUnclamped(points[i], points[i + 1], f));
    if (Timer_ <= segment) return;
    // The excess is carried into the next segment to keep the pace: with segments of 0.5, a timer
    // at 0.53 leaves 0.03. At most one segment is completed per tick, so a long step is worked off
    // over several ticks.
    Timer_ = segment > 0.0f ? Timer_ - segment : 0.0f;
    ++CurrentIndex_;
    Manipulator* m = settings.Get();
    // Runs right after the last point was written, so the target is already in place when the
    // sequence stops. The IsPlaying check avoids stopping a sequence that has already ended.
    if (StopOnEnd && CurrentIndex_ > static_cast<int>(points.size()) - 2 && m && m->IsPlaying()) m->Stop(true);
}

void M_MoveListTransformToInitialVector3::Reflect(TypeBuilder<M_MoveListTransformToInitialVector3>& t) {
    t.Base<ManipulatorWorker>()
        .Field("transforms", &M_MoveListTransformToInitialVector3::transforms)
        .Field("space", &M_MoveListTransformToInitialVector3::space)
        .Field("AddToPositions", &M_MoveListTransformToInitialVector3::AddToPositions);
}

void M_MoveListTransformToInitialVector3::Play() {
    // Both lists are rebuilt on each Play from where the objects are now, so a replay in mid-run
    // takes those positions as the ones to return to.
    initial_.clear();
    moved_.clear();
    const bool local = space == Space::Self;
    for (const Ref<Transform>& ref : transforms.value) {
        Transform* t = ref.Get();
        // An empty entry still gets a placeholder, which keeps initial_ and moved_ aligned by
        // index with transforms.
        const Vector3 p = !t ? Vector3() : local ? t->localPosition() : t->position();
        const Vector3 q = p + AddToPositions.value;
        if (t) {
            // The object is shifted at once, without waiting for the first tick; the ticks then
            // bring it back.
            if (local) t->SetLocalPosition(q);
            else t->SetPosition(q);
        }
        initial_.push_back(p);
        moved_.push_back(q);
    }
}

void M_MoveListTransformToInitialVector3::DoUpdate() {
    // The blend runs from the shifted position back to the recorded one. With a recorded y of 0
    // and a shift of 2, y is 1.5 at life time 0.25 and 0 at 1. The clamp holds the objects there
    // if the life time goes beyond 1.
    const float f = Mathf::Clamp01(GetRLifeTime());
    // The transform list may have changed length since Play, so only indices present in both lists
    // are used. initial_ and moved_ grow together and need no separate check.
    const size_t n = std::min(transforms.value.size(), initial_.size());
    for (size_t i = 0; i < n; ++i) {
        Transform* t = transforms.value[i].Get();
        if (!t) continue;  // a destroyed entry leaves the others moving
        const Vector3 p = Vector3::LerpUnclamped(moved_[i], initial_[i], f);
        // space is read again on each tick, so it must keep the value it had at Play; otherwise
        // local coordinates would be written as world ones or the reverse.
        if (space == Space::Self) t->SetLocalPosition(p);
        else t->SetPosition(p);
    }
}

void M_UIMoveOL::Reflect(TypeBuilder<M_UIMoveOL>& t) {
    t.Base<ManipulatorWorker>()
        .Field("TransformToMove", &M_UIMoveOL::TransformToMove)
        .Field("FromCurrent", &M_UIMoveOL::FromCurrent)
        .Field("StartPosition", &M_UIMoveOL::StartPosition)
        .Field("EndPosition", &M_UIMoveOL::EndPosition)
        .Field("Curve", &M_UIMoveOL::Curve);
}

void M_UIMoveOL::Play() {
    const RectTransform* r = TransformToMove.Get();
    // The rectangle is needed here only to read its position. With a fixed start an empty
    // reference gets through Play and is reported by the ticks instead.
    if (FromCurrent && !r) return Fail("Play", "TransformToMove is empty");
    // The start is stored for the run, while EndPosition is read on every tick and may still be
    // changed on the way.
    start_ = FromCurrent ? r->anchoredPosition() : Vector2(StartPosition.value);
}

void M_UIMoveOL::DoUpdate() {
    RectTransform* r = TransformToMove.Get();
    if (!r) return Fail("DoUpdate", "TransformToMove is empty");
    // Limited to 0 to 1, so an overshooting curve cannot push the rectangle past its end. Going
    // from x = 100 to x = 300, a value of 0.25 gives 150.
    const float f = std::clamp(Curve.Evaluate(GetRLifeTime()), 0.0f, 1.0f);
    const Vector2 end(EndPosition.value);
    r->SetAnchoredPosition(Vector2(start_.x + (end.x - start_.x) * f, start_.y + (end.y - start_.y) * f));
}

}  // namespace heft
