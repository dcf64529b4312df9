/*
 * Sets a transform's parent, position, rotation or scale in single steps without blending: on
 * Play, on Stop, in Act or DoEvent, or repeatedly from DoUpdate. The target is looked up when the
 * step runs, through transformToManipulate or a transformToSet slot, and a missing one ends in
 * Fail before anything changes. Slot values are read at that same moment, so a later step sees
 * what the slot holds by then. In the random position worker Play sets the next mark and DoUpdate
 * moves it on, so Play has to come first.
 */
#include "game/manipulators/workers/M_TransformWorkers.h"

#include <algorithm>

#include "engine/math/Random.h"
#include "engine/reflect/TypeBuilder.h"

namespace heft {

namespace {
// Self is relative to the parent; any other value of space is treated as world.
void SetPositionIn(Transform& t, Vector3 p, Space space) {
    if (space == Space::Self) t.SetLocalPosition(p);
    else t.SetPosition(p);
}
}  // namespace

void M_TransformSetParentOnPlay::Reflect(TypeBuilder<M_TransformSetParentOnPlay>& t) {
    t.Base<M_TransformBase>().Field("Parent", &M_TransformSetParentOnPlay::Parent);
}

void M_TransformSetParentOnPlay::Play() {
    Transform* t = transformToManipulate();
    if (!t) return Fail("Play", "no transform to manipulate");
    // An empty Parent is not a failure: null is passed on, the same call that
    // M_TransformDetachParentAt makes.
    t->SetParent(Parent.value.Get(), true);
}

void M_TransformSetParentAt::Reflect(TypeBuilder<M_TransformSetParentAt>& t) {
    t.Base<M_TransformBase>().Field("Parent", &M_TransformSetParentAt::Parent).Field("At", &M_TransformSetParentAt::At);
}

void M_TransformSetParentAt::Act() {
    Transform* t = transformToManipulate();
    if (!t) return Fail("DoUpdate", "no transform to manipulate");
    t->SetParent(Parent.value.Get(), true);
}

void M_TransformDetachParentAt::Reflect(TypeBuilder<M_TransformDetachParentAt>& t) {
    t.Base<M_TransformBase>().Field("At", &M_TransformDetachParentAt::At);
}

void M_TransformDetachParentAt::Act() {
    Transform* t = transformToManipulate();
    if (!t) return Fail("DoUpdate", "no transform to manipulate");
    t->SetParent(nullptr, true);
}

void M_TransformSetPosition::Reflect(TypeBuilder<M_TransformSetPosition>& t) {
    t.Base<M_TransformBase>().Field("position", &M_TransformSetPosition::position).Field("space", &M_TransformSetPosition::space);
}

void M_TransformSetPosition::Play() {
    Transform* t = transformToManipulate();
    if (!t) return Fail("Play", "no transform to manipulate");
    SetPositionIn(*t, position.value, space);
}

void M_TransformSetPositionAt::Reflect(TypeBuilder<M_TransformSetPositionAt>& t) {
    t.Base<M_LTTimedEvent>()
        .Field("transformToSet", &M_TransformSetPositionAt::transformToSet)
        .Field("PositionToSet", &M_TransformSetPositionAt::PositionToSet)
        .Field("space", &M_TransformSetPositionAt::space);
}

void M_TransformSetPositionAt::DoEvent() {
    Transform* t = transformToSet.value.Get();
    // The target is this worker's own slot, so transformToManipulate plays no part here.
    if (!t) return Fail("DoUpdate", "transformToSet is empty");
    SetPositionIn(*t, PositionToSet.value, space);
}

void M_TransformSetPositionOnStop::Reflect(TypeBuilder<M_TransformSetPositionOnStop>& t) {
    t.Base<ManipulatorWorker>()
        .Field("transformToSet", &M_TransformSetPositionOnStop::transformToSet)
        .Field("positionToSet", &M_TransformSetPositionOnStop::positionToSet)
        .Field("space", &M_TransformSetPositionOnStop::space);
}

void M_TransformSetPositionOnStop::Stop() {
    Transform* t = transformToSet.value.Get();
    if (!t) return Fail("Stop", "transformToSet is empty");
    SetPositionIn(*t, positionToSet.value, space);
}

void M_TransformSetRotation::Reflect(TypeBuilder<M_TransformSetRotation>& t) {
    t.Base<M_TransformBase>().Field("rotation", &M_TransformSetRotation::rotation).Field("space", &M_TransformSetRotation::space);
}

void M_TransformSetRotation::Play() {
    Transform* t = transformToManipulate();
    if (!t) return Fail("Play", "no transform to manipulate");
    // The value holds Euler angles; anything but Self sets the world rotation.
    if (space == Space::Self) t->SetLocalEulerAngles(rotation.value);
    else t->SetEulerAngles(rotation.value);
}

void M_TransformSetScaleAt::Reflect(TypeBuilder<M_TransformSetScaleAt>& t) {
    t.Base<M_TransformBase>().Field("ScaleToSet", &M_TransformSetScaleAt::ScaleToSet).Field("At", &M_TransformSetScaleAt::At);
}

void M_TransformSetScaleAt::Act() {
    Transform* t = transformToManipulate();
    if (!t) return Fail("DoUpdate", "no transform to manipulate");
    // Sets the local scale, so the scale of any parents still applies on top.
    t->SetLocalScale(ScaleToSet.value);
}

void M_TransformSetRandomPositionEvery::Reflect(TypeBuilder<M_TransformSetRandomPositionEvery>& t) {
    t.Base<M_TransformBase>()
        .Field("MinPoint", &M_TransformSetRandomPositionEvery::MinPoint)
        .Field("MaxPoint", &M_TransformSetRandomPositionEvery::MaxPoint)
        .Field("RandomizeEvery", &M_TransformSetRandomPositionEvery::RandomizeEvery)
        .Field("onChange", &M_TransformSetRandomPositionEvery::onChange);
}

void M_TransformSetRandomPositionEvery::Play() {
    // The first move happens right here in Play, so the first mark lies one full interval later.
    NextTimer_ = RandomizeEvery;
    Randomize();
}

void M_TransformSetRandomPositionEvery::DoUpdate() {
    // Moves at most once a tick, and only strictly past the mark: with RandomizeEvery 1, a jump
    // from 0.9 to 3.5 moves once and sets the mark to 2, and the following ticks work off the
    // rest.
    if (GetTime() <= NextTimer_) return;
    Randomize();
    // Counted from the old mark, not the current time, so late ticks do not add up to drift. The
    // mark moves on even when Randomize ended in Fail.
    NextTimer_ += RandomizeEvery;
}

void M_TransformSetRandomPositionEvery::Randomize() {
    Transform* t = transformToManipulate();
    const Transform* lo = MinPoint.value.Get();
    const Transform* hi = MaxPoint.value.Get();
    if (!t || !lo || !hi) return Fail("Randomize", !t ? "no transform to manipulate" : "MinPoint or MaxPoint is empty");
    const Vector3 a = lo->position(), b = hi->position();
    // Orders each axis, so MinPoint need not be the lower corner: y values of 5 and 1 draw from 1
    // to 5.
    auto between = [](float x, float y) { return Random::Range(std::min(x, y), std::max(x, y)); };
    t->SetPosition({between(a.x, b.x), between(a.y, b.y), between(a.z, b.z)});
    // Reached only after the position was set, so listeners find the new one in place.
    onChange.Invoke();
}

}  // namespace heft
