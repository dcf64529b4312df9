/*
 * Snaps its own transform to the target's world position and rotation in LateUpdate, and stays put
 * while no target is set.
 */
#include "game/runner/PlayerFollower.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace heft {

void PlayerFollower::Reflect(TypeBuilder<PlayerFollower>& t) { t.Base<Behaviour>().Field("target", &PlayerFollower::target); }

void PlayerFollower::LateUpdate() {
    if (const Transform* t = target.Get()) transform()->SetPositionAndRotation(t->position(), t->rotation());
}

}  // namespace heft
