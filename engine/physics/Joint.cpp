/*
 * Forwards a joint's enabling, disabling, changes and destruction to the physics world. Enabling
 * uses the current world; the rest use world_ and do nothing while it is null.
 */
#include "engine/physics/Joint.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace heft {

Joint::Joint() = default;

Joint::~Joint() {
    if (world_) world_->ReleaseJoint(this);
}

void Joint::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::current()) w->AddJoint(this);
}

void Joint::OnDisable() {
    if (world_) world_->RemoveJoint(this);
}

void Joint::SetConnectedBody(Rigidbody* body) {
    connectedBody_ = body;
    Changed();
}

void Joint::Changed() {
    if (world_) world_->JointChanged(this);
}

}  // namespace heft
