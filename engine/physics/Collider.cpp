/*
 * Passes a collider's changes on to the physics world that holds its record. Enabling adds it to
 * the current world; disabling, shape changes and destruction go to the world in world_ and do
 * nothing when that is null. Bounds come from that world if it has them, otherwise from a
 * temporary shape.
 */
#include "engine/physics/Collider.h"

#include <btBulletDynamicsCommon.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace heft {

Collider::Collider() = default;

Collider::~Collider() {
    if (world_) world_->ReleaseCollider(this);
}

PhysicsWorld* Collider::registeredWorld() const { return world_ && world_->Registered(this) ? world_ : nullptr; }

Rigidbody* Collider::attachedRigidbody() const { return world_ ? world_->AttachedBody(this) : nullptr; }

void Collider::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // The flag is already set here, so enabledSelf gives the new value during the refresh.
    if (Engine* e = Engine::current()) e->RefreshComponent(this);
}

void Collider::SetIsTrigger(bool value) {
    if (isTrigger_ == value) return;
    if (PhysicsWorld* w = registeredWorld()) {
        // Solid pairs and trigger pairs are different pairs: the old ones end now.
        w->RemoveCollider(this);
        isTrigger_ = value;
        w->AddCollider(this);
    } else {
        isTrigger_ = value;
    }
}

void Collider::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::current()) w->AddCollider(this);
}

void Collider::OnDisable() {
    if (world_) world_->RemoveCollider(this);
}

void Collider::ShapeChanged() {
    if (world_) world_->ColliderChanged(this);
}

Bounds Collider::bounds() const {
    // This empty box at the object's position is the answer when neither the world nor BuildShape
    // supplies one.
    Bounds b(transform()->position(), Vector3{});
    if (world_ && world_->ColliderBounds(this, b)) return b;
    // Not in a world: the shape built on the spot.
    auto built = BuildShape(transform()->lossyScale());
    if (!built) return b;
    btVector3 lo, hi;
    built->getAabb(ToBt(transform()->TransformPoint(ShapeCenter()), transform()->rotation() * ShapeRotation()), lo,
                   hi);
    b.SetMinMax(FromBt(lo), FromBt(hi));
    return b;
}

Vector3 Collider::ClosestPointOnBounds(Vector3 p) const {
    Bounds b = bounds();
    // Clamps each axis separately, so a point inside the box comes back unchanged.
    return Vector3::Max(b.min(), Vector3::Min(b.max(), p));
}

}  // namespace heft
