/*
 * Keeps a body's settings and passes them on to a Bullet object, which is looked up through the
 * physics world on each call. Setters store the value first and notify the world only while the
 * body is registered. Velocity and sleep calls act on the Bullet object directly, while forces
 * also need registration. MovePosition and MoveRotation just record a target pose, which
 * position() and rotation() report until the world clears it through MoveTaken.
 */
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"

namespace heft {

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    if (world_) world_->ReleaseBody(this);
}

btRigidBody* Rigidbody::bulletBody() const { return world_ ? world_->BodyObject(this) : nullptr; }
// world_ can stay set while the body is disabled, so a non-null pointer alone doesn't mean the
// body is registered.
PhysicsWorld* Rigidbody::registeredWorld() const { return world_ && world_->Registered(this) ? world_ : nullptr; }
Vector3 Rigidbody::centerOfMass() const { return world_ ? world_->BodyCenterOfMass(this) : Vector3{}; }

void Rigidbody::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::current()) w->AddBody(this);
}

void Rigidbody::OnDisable() {
    // Uses the world that holds the record, not current(), which may differ by now.
    if (world_) world_->RemoveBody(this);
}

void Rigidbody::Changed() {
    if (PhysicsWorld* w = registeredWorld()) w->BodyChanged(this);
}

void Rigidbody::SetMass(float m) {
    // Bullet treats mass 0 as static, so the mass stays positive. NaN fails the comparison and
    // also becomes 1e-7.
    mass_ = m > 1e-7f ? m : 1e-7f;
    Changed();
}
void Rigidbody::SetDrag(float d) {
    drag_ = d < 0.0f ? 0.0f : d;
    if (PhysicsWorld* w = registeredWorld()) w->ApplyBodyFlags(this);
}
void Rigidbody::SetAngularDrag(float d) {
    angularDrag_ = d < 0.0f ? 0.0f : d;
    if (PhysicsWorld* w = registeredWorld()) w->ApplyBodyFlags(this);
}
void Rigidbody::SetUseGravity(bool g) {
    useGravity_ = g;
    if (PhysicsWorld* w = registeredWorld()) w->ApplyBodyFlags(this);
    // Bullet doesn't move sleeping bodies, so without this a resting body would hang in place once
    // gravity is turned on.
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
    if (PhysicsWorld* w = registeredWorld()) w->BodyDetectionChanged(this);
}
void Rigidbody::SetConstraints(int c) {
    constraints_ = c;
    if (PhysicsWorld* w = registeredWorld()) w->ApplyBodyFlags(this);
}
void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode m) {
    ccdMode_ = m;
    if (PhysicsWorld* w = registeredWorld()) w->ApplyBodyFlags(this);
}

Vector3 Rigidbody::velocity() const {
    btRigidBody* b = bulletBody();
    return b ? FromBt(b->getLinearVelocity()) : Vector3{};
}
void Rigidbody::SetVelocity(Vector3 v) {
    btRigidBody* b = bulletBody();
    if (!b || isKinematic_) return;
    b->setLinearVelocity(ToBt(v));
    // Setting a velocity doesn't wake a Bullet body by itself.
    b->activate(true);
}
Vector3 Rigidbody::angularVelocity() const {
    btRigidBody* b = bulletBody();
    return b ? FromBt(b->getAngularVelocity()) : Vector3{};
}
void Rigidbody::SetAngularVelocity(Vector3 w) {
    btRigidBody* b = bulletBody();
    if (!b || isKinematic_) return;
    b->setAngularVelocity(ToBt(w));
    b->activate(true);
}

Vector3 Rigidbody::position() const {
    if (hasMovePosition_) return movePosition_;
    btRigidBody* b = bulletBody();
    if (!b) return transform()->position();
    const btTransform& t = b->getWorldTransform();
    // Bullet's origin is the centre of mass, so the rotated local offset is taken off. With origin
    // (5, 0, 0), centre (0, 1, 0) and a 90 degree turn about Z, the offset becomes (-1, 0, 0) and
    // the position (6, 0, 0).
    return FromBt(t.getOrigin() - t.getBasis() * ToBt(centerOfMass()));
}
Quaternion Rigidbody::rotation() const {
    if (hasMoveRotation_) return moveRotation_;
    btRigidBody* b = bulletBody();
    return b ? FromBt(b->getWorldTransform().getRotation()) : transform()->rotation();
}
Vector3 Rigidbody::worldCenterOfMass() const {
    if (btRigidBody* b = bulletBody()) return FromBt(b->getCenterOfMassPosition());
    return transform()->TransformPoint(centerOfMass());
}
Vector3 Rigidbody::GetPointVelocity(Vector3 p) const {
    btRigidBody* b = bulletBody();
    if (!b) return {};
    // Bullet expects the offset from the centre of mass in world axes, despite the "local" in its
    // name.
    return FromBt(b->getVelocityInLocalPoint(ToBt(p) - b->getCenterOfMassPosition()));
}

void Rigidbody::ApplyForce(Vector3 force, Vector3 relPos, bool atPoint, ForceMode mode) {
    btRigidBody* b = bulletBody();
    // The Bullet object outlives disabling, so registration is checked separately.
    if (!b || isKinematic_ || !registeredWorld()) return;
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
            // Scaling by mass cancels Bullet's division: a change of 3 on mass 2 is an impulse of
            // 6, which adds 3 to the velocity.
            atPoint ? b->applyImpulse(f * mass_, r) : b->applyCentralImpulse(f * mass_);
            break;
    }
    b->activate(true);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) { ApplyForce(force, {}, false, mode); }
void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) {
    // While a MoveRotation is pending, rotation() is its target, so the force is turned by that.
    ApplyForce(rotation() * force, {}, false, mode);
}
void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode) {
    ApplyForce(force, position - worldCenterOfMass(), true, mode);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    btRigidBody* b = bulletBody();
    if (!b || isKinematic_ || !registeredWorld()) return;
    btVector3 t = ToBt(torque);
    switch (mode) {
        case ForceMode::Force:
            b->applyTorque(t);
            break;
        case ForceMode::Acceleration:
            // Inverting the inverse gives the world inertia tensor, so the resulting angular
            // acceleration is t whatever the body's shape.
            b->applyTorque(b->getInvInertiaTensorWorld().inverse() * t);
            break;
        case ForceMode::Impulse:
            b->applyTorqueImpulse(t);
            break;
        case ForceMode::VelocityChange:
            // setAngularVelocity doesn't apply the angular factor, so it is multiplied in here to
            // keep locked axes unaffected.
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
    // With radius 10 and distance 4 the falloff is 0.6, so a force of 100 pushes with 60.
    float falloff = radius > 0.0f ? 1.0f - distance / radius : 1.0f;
    // Lowering the centre tilts the push upwards, so pieces lift.
    Vector3 dir = (com - (position - Vector3::up() * upwardsModifier)).normalized();
    // A body centred exactly on the lowered centre has no direction of its own.
    if (dir.sqrMagnitude() == 0.0f) dir = Vector3::up();
    AddForce(dir * (force * falloff), mode);
}

void Rigidbody::MovePosition(Vector3 p) {
    movePosition_ = p;
    hasMovePosition_ = true;
    // Fills in the other half of the target pose, without overwriting a rotation already
    // requested.
    if (!hasMoveRotation_) moveRotation_ = rotation();
}
void Rigidbody::MoveRotation(Quaternion q) {
    moveRotation_ = q.normalized();
    hasMoveRotation_ = true;
    if (!hasMovePosition_) movePosition_ = position();
}

bool Rigidbody::IsSleeping() const {
    btRigidBody* b = bulletBody();
    return b && !isKinematic_ && b->getActivationState() == ISLAND_SLEEPING;
}
void Rigidbody::Sleep() {
    btRigidBody* b = bulletBody();
    if (b && !isKinematic_) {
        // Clears the motion first, so that the body doesn't resume it on waking.
        b->setLinearVelocity(btVector3(0, 0, 0));
        b->setAngularVelocity(btVector3(0, 0, 0));
        b->setActivationState(ISLAND_SLEEPING);
    }
}
void Rigidbody::WakeUp() {
    btRigidBody* b = bulletBody();
    if (b && !isKinematic_) b->activate(true);
}

}  // namespace heft
