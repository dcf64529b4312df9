/*
 * Moves a target along a path over the sequence's life time. M_MoveOL owns the tick: it checks
 * StopAt, finds the target, asks the subclass for GetValue and writes the result in the space
 * chosen at Play. Subclasses that override Play must therefore also call M_MoveOL::Play, or the
 * choice of space is not refreshed.
 */
#include "game/manipulators/workers/M_MoveOL.h"

#include <algorithm>

#include "engine/reflect/TypeBuilder.h"

namespace heft {

void M_MoveOL::Reflect(TypeBuilder<M_MoveOL>& t) {
    t.Base<M_TransformBase>().Field("Curve", &M_MoveOL::Curve).Field("space", &M_MoveOL::space).Field("StopAt", &M_MoveOL::StopAt);
}

// The choice is fixed for the run: changing space afterwards has no effect on the writes until the
// next Play.
void M_MoveOL::Play() { local_ = space == Space::Self; }

void M_MoveOL::DoUpdate() {
    // A tick exactly on StopAt still moves. No closing write is made: with StopAt 0.5 and ticks at
    // 0.48 and 0.52, the target stays where 0.48 put it.
    if (GetRLifeTime() > StopAt) return;
    Transform* t = transformToManipulate();
    if (!t) return Fail("DoUpdate", "no transform to manipulate");
    if (local_) t->SetLocalPosition(GetValue());
    else t->SetPosition(GetValue());
}

void M_MoveTwoVector3OL::Reflect(TypeBuilder<M_MoveTwoVector3OL>& t) {
    t.Base<M_MoveOL>()
        .Field("StartFromCurrent", &M_MoveTwoVector3OL::StartFromCurrent)
        .Field("From", &M_MoveTwoVector3OL::From)
        .Field("To", &M_MoveTwoVector3OL::To);
}

void M_MoveTwoVector3OL::Play() {
    if (StartFromCurrent) {
        // From is read in the same space it will be written in, otherwise the target would jump on
        // the first tick. This overwrites the configured From; without a target the old value
        // stays.
        if (Transform* t = transformToManipulate())
            From.value = space == Space::Self ? t->localPosition() : t->position();
        else Fail("Play", "no transform to manipulate");
    }
    M_MoveOL::Play();
}

Vector3 M_MoveTwoVector3OL::GetValue() {
    // The clamp keeps the target between the ends: moving x from 0 to 10, a curve value of 1.2
    // still gives 10.
    const float f = std::clamp(Curve.Evaluate(GetRLifeTime()), 0.0f, 1.0f);
    return From.value + (To.value - From.value) * f;
}

void M_MoveThreeVector3OL::Reflect(TypeBuilder<M_MoveThreeVector3OL>& t) {
    t.Base<M_MoveOL>()
        .Field("From", &M_MoveThreeVector3OL::From)
        .Field("Middle", &M_MoveThreeVector3OL::Middle)
        .Field("To", &M_MoveThreeVector3OL::To);
}

Vector3 M_MoveThreeVector3OL::GetValue() {
    return Vector3::ThreePointBlend(From.value, Middle.value, To.value, Curve.Evaluate(GetRLifeTime()));
}

void M_MoveTwoTransformOL::Reflect(TypeBuilder<M_MoveTwoTransformOL>& t) {
    t.Base<M_MoveOL>().Field("From", &M_MoveTwoTransformOL::From).Field("To", &M_MoveTwoTransformOL::To);
}

void M_MoveTwoTransformOL::DoUpdate() {
    // Must come before the base tick, because GetValue uses both references without checking them.
    if (!From.value || !To.value) return Fail("DoUpdate", "From or To is empty");
    M_MoveOL::DoUpdate();
}

Vector3 M_MoveTwoTransformOL::GetValue() {
    const float f = std::clamp(Curve.Evaluate(GetRLifeTime()), 0.0f, 1.0f);
    const Vector3 a = From.value->position();
    return a + (To.value->position() - a) * f;
}

void M_MoveFromCurrentToReverseOL::Reflect(TypeBuilder<M_MoveFromCurrentToReverseOL>& t) {
    t.Base<M_MoveOL>().Field("EndOffset", &M_MoveFromCurrentToReverseOL::EndOffset);
}

void M_MoveFromCurrentToReverseOL::Play() {
    if (Transform* t = transformToManipulate()) {
        From_ = t->position();
        // With EndOffset x = 10 and a start at x = 2 the end is x = 8, and halfway through the
        // target is at 5.
        To_ = EndOffset.value - From_;
    } else {
        Fail("Play", "no transform to manipulate");
    }
    M_MoveOL::Play();
}

Vector3 M_MoveFromCurrentToReverseOL::GetValue() {
    const float f = std::clamp(Curve.Evaluate(GetRLifeTime()), 0.0f, 1.0f);
    return From_ + (To_ - From_) * f;
}

}  // namespace heft
