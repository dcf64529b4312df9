#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"

namespace heft {

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    if (world_) world_->RemoveBody(this);
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::current()) w->AddBody(this);
}

void Rigidbody::OnDisable() {
    if (world_) world_->RemoveBody(this);
}

void Rigidbody::Changed() {
    if (world_) world_->BodyChanged(this);
}

void Rigidbody::SetMass(float m) {
    mass_ = m > 1e-7f ? m : 1e-7f;
    Changed();
}
void Rigidbody::SetDrag(float d) {
    drag_ = d < 0.0f ? 0.0f : d;
    if (world_) world_->ApplyBodyFlags(this);
}
void Rigidbody::SetAngularDrag(float d) {
    angularDrag_ = d < 0.0f ? 0.0f : d;
    if (world_) world_->ApplyBodyFlags(this);
}
void Rigidbody::SetUseGravity(bool g) {
    useGravity_ = g;
    if (world_) world_->ApplyBodyFlags(this);
    WakeUp();
}
void Rigidbody::SetIsKinematic(bool k) {
    if (isKinematic_ == k) return;
    isKinematic_ = k;
    Changed();
}
void Rigidbody::SetDetectCollisions(bool d) {
    if (detectCollisions_ == d) return;
    detectCollisions_ = d;
    if (world_ && body_) {
        for (Collider* c : colliders_) world_->EndPairs(c);
        world_->CleanPairs(body_.get());
    }
}
void Rigidbody::SetConstraints(int c) {
    constraints_ = c;
    if (world_) world_->ApplyBodyFlags(this);
}
void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode m) {
    ccdMode_ = m;
    if (world_) world_->ApplyBodyFlags(this);
}

Vector3 Rigidbody::velocity() const { return body_ ? FromBt(body_->getLinearVelocity()) : Vector3{}; }
void Rigidbody::SetVelocity(Vector3 v) {
    if (!body_ || isKinematic_) return;
    body_->setLinearVelocity(ToBt(v));
    body_->activate(true);
}
Vector3 Rigidbody::angularVelocity() const { return body_ ? FromBt(body_->getAngularVelocity()) : Vector3{}; }
void Rigidbody::SetAngularVelocity(Vector3 w) {
    if (!body_ || isKinematic_) return;
    body_->setAngularVelocity(ToBt(w));
    body_->activate(true);
}

Vector3 Rigidbody::position() const {
    if (!body_ || hasMovePosition_) return hasMovePosition_ ? movePosition_ : transform()->position();
    const btTransform& t = body_->getWorldTransform();
    return FromBt(t.getOrigin() - t.getBasis() * ToBt(centerOfMass_));
}
Quaternion Rigidbody::rotation() const {
    if (hasMoveRotation_) return moveRotation_;
    return body_ ? FromBt(body_->getWorldTransform().getRotation()) : transform()->rotation();
}
Vector3 Rigidbody::worldCenterOfMass() const {
    if (body_) return FromBt(body_->getCenterOfMassPosition());
    return transform()->TransformPoint(centerOfMass_);
}
Vector3 Rigidbody::GetPointVelocity(Vector3 p) const {
    if (!body_) return {};
    return FromBt(body_->getVelocityInLocalPoint(ToBt(p) - body_->getCenterOfMassPosition()));
}

void Rigidbody::ApplyForce(Vector3 force, Vector3 relPos, bool atPoint, ForceMode mode) {
    if (!body_ || isKinematic_ || !world_) return;
    btRigidBody* b = body_.get();
    btVector3 f = ToBt(force);
    btVector3 r = ToBt(relPos);
    switch (mode) {
        case ForceMode::Force:
            atPoint ? b->applyForce(f, r) : b->applyCentralForce(f);
            break;
        case ForceMode::Acceleration:
            atPoint ? b->applyForce(f * mass_, r) : b->applyCentralForce(f * mass_);
            break;
        case ForceMode::Impulse:
            atPoint ? b->applyImpulse(f, r) : b->applyCentralImpulse(f);
            break;
        case ForceMode::VelocityChange:
            atPoint ? b->applyImpulse(f * mass_, r) : b->applyCentralImpulse(f * mass_);
            break;
    }
    b->activate(true);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) { ApplyForce(force, {}, false, mode); }
void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) {
    ApplyForce(rotation() * force, {}, false, mode);
}
void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    ApplyForce(force, position - worldCenterOfMass(), true, mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (!body_ || isKinematic_ || !world_) return;
    btRigidBody* b = body_.get();
    btVector3 t = ToBt(torque);
    switch (mode) {
        case ForceMode::Force:
            b->applyTorque(t);
            break;
        case ForceMode::Acceleration:
            b->applyTorque(b->getInvInertiaTensorWorld().inverse() * t);
            break;
        case ForceMode::Impulse:
            b->applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            b->setAngularVelocity(b->getAngularVelocity() + t * b->getAngularFactor());
            break;
    }
    b->activate(true);
}
void Rigidbody::AddRelativeTorque(Vector3 torque, ForceMode mode) { AddTorque(rotation() * torque, mode); }

void Rigidbody::AddExplosionForce(float force, Vector3 position, float radius, float upwardsModifier, ForceMode mode) {
    Vector3 com = worldCenterOfMass();
    float distance = Vector3::Distance(com, position);
    if (radius > 0.0f && distance > radius) return;
    float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    // Lowering the centre tilts the push upwards, so pieces lift.
    Vector3 dir = (com - (position - Vector3::up() * upwardsModifier)).normalized();
    if (dir.sqrMagnitude() == 0.0f) dir = Vector3::up();
    AddForce(dir * (force * falloff), mode);
}

void Rigidbody::MovePosition(Vector3 p) {
    movePosition_ = p;
    hasMovePosition_ = true;
    if (!hasMoveRotation_) moveRotation_ = rotation();
}
void Rigidbody::MoveRotation(Quaternion q) {
    moveRotation_ = q.normalized();
    hasMoveRotation_ = true;
    if (!hasMovePosition_) movePosition_ = position();
}

bool Rigidbody::IsSleeping() const {
    return body_ && !isKinematic_ && body_->getActivationState() == ISLAND_SLEEPING;
}
void Rigidbody::Sleep() {
    if (body_ && !isKinematic_) {
        body_->setLinearVelocity(btVector3(0, 0, 0));
        body_->setAngularVelocity(btVector3(0, 0, 0));
        body_->setActivationState(ISLAND_SLEEPING);
    }
}
void Rigidbody::WakeUp() {
    if (body_ && !isKinematic_) body_->activate(true);
}

}  // namespace heft
