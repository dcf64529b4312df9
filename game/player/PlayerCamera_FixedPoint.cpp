/*
 * Detaches the follow point from its parent and eases it in world space toward FixedPoint in
 * PhysicsUpdate. The two velocity members carry the smoothing state from one step to the next.
 */
#include "game/player/PlayerCamera_FixedPoint.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/QuaternionExtensions.h"
#include "engine/reflect/TypeBuilder.h"

namespace heft {

void PlayerCamera_FixedPoint::Reflect(TypeBuilder<PlayerCamera_FixedPoint>& t) {
    t.Field("FixedPoint", &PlayerCamera_FixedPoint::FixedPoint)
        .Field("MoveSpeed", &PlayerCamera_FixedPoint::MoveSpeed)
        .Field("RotationSpeed", &PlayerCamera_FixedPoint::RotationSpeed);
}

void PlayerCamera_FixedPoint::StateStarted() {
    if (Transform* fp = followPoint()) fp->SetParent(nullptr, true);
}

void PlayerCamera_FixedPoint::PhysicsUpdate() {
    Transform* fp = followPoint();
    const Transform* target = FixedPoint.Get();
    if (!fp || !target) return;
    const float step = Time::fixedDeltaTime();
    // MoveSpeed is a smoothing time counted in steps, so a larger value is slower: 10 at a step of
    // 0.02 s gives 0.2 s.
    fp->SetPosition(Vector3::SmoothDamp(fp->position(), target->position(), MoveVel_, MoveSpeed * step, step));
    fp->SetRotation(
        QuaternionExtensions::SmoothDamp(fp->rotation(), target->rotation(), RotVel_, RotationSpeed * step, step));
}

}  // namespace heft
