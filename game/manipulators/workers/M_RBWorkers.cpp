/*
 * Drives physics bodies from a sequence: a velocity blended over the run, drag raised in steps, a
 * single push on a list of bodies, and a velocity log. Workers on the target body call rigidbody()
 * afresh each time and report through Fail when it gives none. The drag worker needs Play before
 * OnReset, since Play records the drag that OnReset writes back.
 */
#include "game/manipulators/workers/M_RBWorkers.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Debug.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/TypeBuilder.h"

namespace heft {

void M_RBVelocityOL::Reflect(TypeBuilder<M_RBVelocityOL>& t) {
    t.Base<M_RigidBodyBase>().Field("From", &M_RBVelocityOL::From).Field("To", &M_RBVelocityOL::To).Field("Curve", &M_RBVelocityOL::Curve);
}

void M_RBVelocityOL::DoUpdate() {
    Rigidbody* rb = rigidbody();
    if (!rb) return Fail("DoUpdate", "no rigidbody to manipulate");
    // Clamping follows the curve, so a curve value of 1.2 gives exactly To and -0.1 gives exactly
    // From.
    const float f = std::clamp(Curve.Evaluate(GetRLifeTime()), 0.0f, 1.0f);
    rb->SetVelocity(From + (To - From) * f);
}

void M_RBIncreaseDragOT::Reflect(TypeBuilder<M_RBIncreaseDragOT>& t) {
    t.Base<M_RigidBodyBase>().Field("IncreaseBy", &M_RBIncreaseDragOT::IncreaseBy).Field("IncreaseEvery", &M_RBIncreaseDragOT::IncreaseEvery);
}

void M_RBIncreaseDragOT::Play() {
    Timer_ = 0.0f;
    Rigidbody* rb = rigidbody();
    if (!rb) return Fail("Play", "no rigidbody to manipulate");
    OriginalDrag_ = rb->drag();
}

void M_RBIncreaseDragOT::DoUpdate() {
    Rigidbody* rb = rigidbody();
    if (!rb) return Fail("DoUpdate", "no rigidbody to manipulate");
    Timer_ += GetDTime();
    if (Timer_ < IncreaseEvery) return;
    rb->SetDrag(rb->drag() + IncreaseBy);
    // Starting again from zero drops any overshoot: with IncreaseEvery 0.5 and ticks of 0.2
    // seconds, the drag rises at 0.6 and 1.2 seconds.
    Timer_ = 0.0f;
}

void M_RBIncreaseDragOT::OnReset() {
    Timer_ = 0.0f;
    Rigidbody* rb = rigidbody();
    if (!rb) return Fail("OnReset", "no rigidbody to manipulate");
    rb->SetDrag(OriginalDrag_);
}

void M_RBAddForceToList::Reflect(TypeBuilder<M_RBAddForceToList>& t) {
    t.Base<ManipulatorWorker>().Field("bodies", &M_RBAddForceToList::bodies).Field("Force", &M_RBAddForceToList::Force);
}

void M_RBAddForceToList::Play() {
    for (const Ref<Rigidbody>& ref : bodies.value)
        if (Rigidbody* rb = ref.Get()) rb->AddForce(Force.value, ForceMode::Force);
}

void M_RBDebugVelocity::Reflect(TypeBuilder<M_RBDebugVelocity>& t) { t.Base<M_RigidBodyBase>(); }

void M_RBDebugVelocity::DoUpdate() {
    const Rigidbody* rb = rigidbody();
    if (!rb) return Fail("DoUpdate", "no rigidbody to manipulate");
    const Vector3 v = rb->velocity();
    char line[96];
    // The size limit makes snprintf cut the text of very large velocities short instead of writing
    // past the buffer.
    std::snprintf(line, sizeof line, "(%.2f, %.2f, %.2f)", static_cast<double>(v.x), static_cast<double>(v.y),
                  static_cast<double>(v.z));
    Debug::Log(line);
}

}  // namespace heft
