/*
 * Rotates a transform in several ways. The blends, followers and look-ats work out the rotation
 * afresh on each tick, so they keep up with a source that moves. Two workers depend on state from
 * earlier calls: the go-back worker takes its ends at Play, and the segment worker is driven by
 * the index and timer of its base class. The random worker writes once, at Play. A missing
 * transform is reported through Fail and that call writes no rotation.
 */
#include "game/manipulators/workers/M_RotateWorkers.h"

#include "engine/math/Random.h"
#include "engine/reflect/TypeBuilder.h"

namespace heft {

void M_RotateThreeVector3OL::Reflect(TypeBuilder<M_RotateThreeVector3OL>& t) {
    t.Base<M_TransformBase>()
        .Field("From", &M_RotateThreeVector3OL::From)
        .Field("Middle", &M_RotateThreeVector3OL::Middle)
        .Field("To", &M_RotateThreeVector3OL::To)
        .Field("space", &M_RotateThreeVector3OL::space)
        .Field("Curve", &M_RotateThreeVector3OL::Curve);
}

void M_RotateThreeVector3OL::DoUpdate() {
    Transform* t = transformToManipulate();
    if (!t) return Fail("DoUpdate", "no transform to manipulate");
    // The angles are blended as plain numbers, so a To of 720 degrees can ask for two full turns,
    // which a blend of quaternions cannot.
    const Vector3 e = Vector3::ThreePointBlend(From.value, Middle.value, To.value, Curve.Evaluate(GetRLifeTime()));
    if (space == Space::Self) t->SetLocalEulerAngles(e);
    else t->SetEulerAngles(e);
}

void M_RotateTwoTransformOL::Reflect(TypeBuilder<M_RotateTwoTransformOL>& t) {
    t.Base<M_TransformBase>()
        .Field("From", &M_RotateTwoTransformOL::From)
        .Field("To", &M_RotateTwoTransformOL::To)
        .Field("Curve", &M_RotateTwoTransformOL::Curve);
}

void M_RotateTwoTransformOL::DoUpdate() {
    Transform* t = transformToManipulate();
    const Transform* a = From.value.Get();
    const Transform* b = To.value.Get();
    // The target is checked first, so its message wins when an end is missing too.
    if (!t || !a || !b) return Fail("DoUpdate", !t ? "no transform to manipulate" : "From or To is empty");
    t->SetRotation(Quaternion::Lerp(a->rotation(), b->rotation(), Curve.Evaluate(GetRLifeTime())));
}

void M_RotateAsTransform::Reflect(TypeBuilder<M_RotateAsTransform>& t) {
    t.Base<M_TransformBase>().Field("transformToRotateAs", &M_RotateAsTransform::transformToRotateAs);
}

void M_RotateAsTransform::DoUpdate() {
    Transform* t = transformToManipulate();
    const Transform* other = transformToRotateAs.value.Get();
    if (!t || !other) return Fail("DoUpdate", !t ? "no transform to manipulate" : "transformToRotateAs is empty");
    t->SetRotation(other->rotation());
}

void M_RotateLookAtOnUpdate::Reflect(TypeBuilder<M_RotateLookAtOnUpdate>& t) {
    t.Base<M_TransformBase>().Field("Target", &M_RotateLookAtOnUpdate::Target);
}

void M_RotateLookAtOnUpdate::DoUpdate() {
    Transform* t = transformToManipulate();
    const Transform* target = Target.value.Get();
    if (!t || !target) return Fail("DoUpdate", !t ? "no transform to manipulate" : "Target is empty");
    t->LookAt(*target);
}

void M_RotateLookAtVector3::Reflect(TypeBuilder<M_RotateLookAtVector3>& t) {
    t.Base<M_TransformBase>().Field("target", &M_RotateLookAtVector3::target).Field("StopAt", &M_RotateLookAtVector3::StopAt);
}

void M_RotateLookAtVector3::DoUpdate() {
    // A tick exactly at StopAt still turns the target. Past it the worker leaves the rotation as
    // it is, and a missing target is no longer reported.
    if (GetRLifeTime() > StopAt) return;
    Transform* t = transformToManipulate();
    if (!t) return Fail("DoUpdate", "no transform to manipulate");
    t->LookAt(target.value, Vector3::up());
}

void M_RotateOnAxis::Reflect(TypeBuilder<M_RotateOnAxis>& t) {
    t.Base<M_TransformBase>().Field("Axis", &M_RotateOnAxis::Axis).Field("Speed", &M_RotateOnAxis::Speed);
}

void M_RotateOnAxis::DoUpdate() {
    Transform* t = transformToManipulate();
    if (!t) return Fail("DoUpdate", "no transform to manipulate");
    // Axis is not normalised, so its length scales the speed: Axis (0, 2, 0) with Speed 45 and a
    // tick of 0.02 turns by 1.8 degrees.
    t->Rotate(Axis * (Speed * GetDTime()), Space::Self);
}

void M_RotateRandomOnPlay::Reflect(TypeBuilder<M_RotateRandomOnPlay>& t) {
    t.Base<M_TransformBase>()
        .Field("space", &M_RotateRandomOnPlay::space)
        .Field("MinRotation", &M_RotateRandomOnPlay::MinRotation)
        .Field("MaxRotation", &M_RotateRandomOnPlay::MaxRotation);
}

void M_RotateRandomOnPlay::Play() {
    Transform* t = transformToManipulate();
    if (!t) return Fail("Play", "no transform to manipulate");
    const Vector3 lo = MinRotation.value, hi = MaxRotation.value;
    // Each axis has its own draw, so equal limits pin an axis: (0, 0, 0) to (0, 360, 0) varies the
    // yaw alone.
    const Vector3 e(Random::Range(lo.x, hi.x), Random::Range(lo.y, hi.y), Random::Range(lo.z, hi.z));
    if (space == Space::Self) t->SetLocalEulerAngles(e);
    else t->SetEulerAngles(e);
}

void M_RotateListSegmants::Reflect(TypeBuilder<M_RotateListSegmants>& t) {
    t.Base<M_TransformBase>()
        .Field("space", &M_RotateListSegmants::space)
        .Field("StopOnEnd", &M_RotateListSegmants::StopOnEnd)
        .Field("rotations", &M_RotateListSegmants::rotations)
        .Field("TimeBetweenSegmants", &M_RotateListSegmants::TimeBetweenSegmants)
        .Field("DeltaTimeMultiplier", &M_RotateListSegmants::DeltaTimeMultiplier);
}

// The base class calls this only while index is at most the list size minus 2, which keeps i + 1
// inside the list: three rotations give the indices 0 and 1. On false it returns before advancing
// its timer, so the same segment is tried again on the next tick.
bool M_RotateListSegmants::Apply(int index, float f) {
    Transform* t = transformToManipulate();
    const auto i = static_cast<size_t>(index);
    const Transform* a = rotations[i].Get();
    const Transform* b = rotations[i + 1].Get();
    if (!t || !a || !b) return Fail("DoUpdate", !t ? "no transform to manipulate" : "an entry of rotations is empty"), false;
    // With Self each entry gives its rotation relative to its own parent, so entries under
    // different parents do not share one frame.
    if (space == Space::Self) t->SetLocalRotation(Quaternion::Lerp(a->localRotation(), b->localRotation(), f));
    else t->SetRotation(Quaternion::Lerp(a->rotation(), b->rotation(), f));
    return true;
}

void M_RotateGoBackToZeroOL::Reflect(TypeBuilder<M_RotateGoBackToZeroOL>& t) {
    t.Base<ManipulatorWorker>().Field("transformToRotate", &M_RotateGoBackToZeroOL::transformToRotate);
}

void M_RotateGoBackToZeroOL::Play() {
    const Transform* t = transformToRotate.value.Get();
    if (!t) return Fail("Play", "transformToRotate is empty");
    From_ = t->localRotation();
    // A yaw of 270 picks 0 and a yaw of 90 picks 360, which are the same orientation. The other
    // two angles are 0, so pitch and roll fade out along with the yaw.
    To_ = Quaternion::Euler(0, t->localEulerAngles().y > 180.0f ? 0.0f : 360.0f, 0);
}

void M_RotateGoBackToZeroOL::DoUpdate() {
    Transform* t = transformToRotate.value.Get();
    if (!t) return Fail("DoUpdate", "transformToRotate is empty");
    t->SetLocalRotation(Quaternion::Lerp(From_, To_, GetRLifeTime()));
}

void M_RotateGoBackToZeroOL::Stop() {
    Transform* t = transformToRotate.value.Get();
    if (!t) return Fail("Stop", "transformToRotate is empty");
    // Ends exactly at no rotation even if the last tick fell short of the end; a run stopped early
    // jumps there.
    t->SetLocalRotation(Quaternion::identity());
}

void M_RotateTowards::Reflect(TypeBuilder<M_RotateTowards>& t) { t.Base<ManipulatorWorker>(); }

}  // namespace heft
