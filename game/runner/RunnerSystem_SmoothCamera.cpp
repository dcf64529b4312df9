/*
 * Takes over the target's position outright on each fixed step but eases the rotation towards the
 * target's. The damping state in vel carries over from step to step, and without a target the
 * camera holds still.
 */
#include "game/runner/RunnerSystem_SmoothCamera.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/QuaternionExtensions.h"
#include "engine/reflect/TypeBuilder.h"

namespace heft {

void RunnerSystem_SmoothCamera::Reflect(TypeBuilder<RunnerSystem_SmoothCamera>& t) {
    t.Base<Behaviour>().Field("Target", &RunnerSystem_SmoothCamera::Target).Field("RotSpeed", &RunnerSystem_SmoothCamera::RotSpeed);
}

void RunnerSystem_SmoothCamera::FixedUpdate() {
    const Transform* target = Target.Get();
    if (!target) return;
    Transform* t = transform();
    const float dt = Time::fixedDeltaTime();
    t->SetPositionAndRotation(target->position(),
                              QuaternionExtensions::SmoothDamp(t->rotation(), target->rotation(), vel, RotSpeed * dt, dt));
}

}  // namespace heft
