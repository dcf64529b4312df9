/*
 * Forwards three collision callbacks to their event lists. Each callback tests its own flag, then
 * invokes the matching event with the collider taken from the collision. The flags are read on
 * each call and start out false, so nothing is forwarded until one is set.
 */
#include "game/utility/CollisionRelay.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/reflect/TypeBuilder.h"

namespace heft {

void CollisionRelay::Reflect(TypeBuilder<CollisionRelay>& t) {
    t.Base<Behaviour>()
        .Field("CollisionEnter", &CollisionRelay::CollisionEnter)
        .Field("CollisionStay", &CollisionRelay::CollisionStay)
        .Field("CollisionExit", &CollisionRelay::CollisionExit)
        .Field("OnEnter", &CollisionRelay::OnEnter)
        .Field("OnStay", &CollisionRelay::OnStay)
        .Field("OnExit", &CollisionRelay::OnExit);
}

void CollisionRelay::OnCollisionEnter(Collision& c) { if (CollisionEnter) OnEnter.Invoke(c.collider()); }
void CollisionRelay::OnCollisionStay(Collision& c) { if (CollisionStay) OnStay.Invoke(c.collider()); }
void CollisionRelay::OnCollisionExit(Collision& c) { if (CollisionExit) OnExit.Invoke(c.collider()); }

}  // namespace heft
