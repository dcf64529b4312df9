/*
 * Sets a collider's trigger flag at Play, or reports a failure when none is assigned.
 */
#include "game/manipulators/workers/M_ColliderWorkers.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"

namespace heft {

void M_ColliderSetTriggerOnPlay::Reflect(TypeBuilder<M_ColliderSetTriggerOnPlay>& t) {
    t.Base<ManipulatorWorker>().Field("Value", &M_ColliderSetTriggerOnPlay::Value).Field("Collider", &M_ColliderSetTriggerOnPlay::Collider);
}

void M_ColliderSetTriggerOnPlay::Play() {
    // The member named Collider hides the class of that name here, hence the qualified type.
    heft::Collider* c = Collider.Get();
    if (!c) return Fail("Play", "Collider is empty");
    c->SetIsTrigger(Value.value);
}

}  // namespace heft
