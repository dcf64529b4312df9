/*
 * Scales a transform over the life time. The base class decides when a scale is written, and the
 * derived classes decide which one through three virtual getters. Both versions of GetValue read
 * the shared Curve, but only the two-point one clamps it first.
 */
#include "game/manipulators/workers/M_ScaleOL.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace heft {

void M_ScaleOL::Reflect(TypeBuilder<M_ScaleOL>& t) {
    t.Base<M_TransformBase>()
        .Field("Curve", &M_ScaleOL::Curve)
        .Field("StopAtStop", &M_ScaleOL::StopAtStop)
        .Field("StopAt", &M_ScaleOL::StopAt);
}

void M_ScaleOL::Play() {
    Transform* t = transformToManipulate();
    if (!t) return Fail("Play", "no transform to manipulate");
    t->SetLocalScale(GetStartScale());
}

void M_ScaleOL::DoUpdate() {
    // A tick exactly at StopAt still writes; later ones leave the last scale in place.
    if (GetRLifeTime() > StopAt) return;
    Transform* t = transformToManipulate();
    if (!t) return Fail("DoUpdate", "no transform to manipulate");
    t->SetLocalScale(GetValue());
}

void M_ScaleOL::Stop() {
    // With StopAtStop the transform keeps the scale it has, so a run cut short does not jump to
    // the end scale.
    if (StopAtStop) return;
    Transform* t = transformToManipulate();
    if (!t) return Fail("Stop", "no transform to manipulate");
    t->SetLocalScale(GetEndScale());
}

void M_ScaleTwoVector3OL::Reflect(TypeBuilder<M_ScaleTwoVector3OL>& t) {
    t.Base<M_ScaleOL>().Field("StartScale", &M_ScaleTwoVector3OL::StartScale).Field("EndScale", &M_ScaleTwoVector3OL::EndScale);
}

Vector3 M_ScaleTwoVector3OL::GetValue() {
    // A curve that overshoots to 1.2 still gives EndScale; at 0.5 a blend from 1 to 3 gives 2.
    const float f = std::clamp(Curve.Evaluate(GetRLifeTime()), 0.0f, 1.0f);
    return StartScale.value + (EndScale.value - StartScale.value) * f;
}

void M_ScaleThreeVector3OL::Reflect(TypeBuilder<M_ScaleThreeVector3OL>& t) {
    t.Base<M_ScaleOL>()
        .Field("StartScale", &M_ScaleThreeVector3OL::StartScale)
        .Field("MiddleScale", &M_ScaleThreeVector3OL::MiddleScale)
        .Field("EndScale", &M_ScaleThreeVector3OL::EndScale);
}

Vector3 M_ScaleThreeVector3OL::GetValue() {
    return Vector3::ThreePointBlend(StartScale.value, MiddleScale.value, EndScale.value, Curve.Evaluate(GetRLifeTime()));
}

}  // namespace heft
