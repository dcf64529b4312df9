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
    if (world_) world_->RemoveCollider(this);
}

void Collider::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (Engine* e = Engine::current()) e->RefreshComponent(this);
}

void Collider::SetIsTrigger(bool value) {
    if (isTrigger_ == value) return;
    if (world_) {
        // Solid pairs and trigger pairs are different pairs: the old ones end now.
        PhysicsWorld* w = world_;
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
    Bounds b(transform()->position(), Vector3{});
    const btCollisionObject* o = object_.get();
    btTransform pose;
    const btCollisionShape* shape = shape_.get();
    if (o && shape) {
        pose = o->getWorldTransform();
    } else if (body_ && body_->body_ && shape) {
        const btTransform& com = body_->body_->getWorldTransform();
        btTransform objectPose(com.getRotation(), com.getOrigin() - com.getBasis() * ToBt(body_->centerOfMass()));
        pose = objectPose * ToBt(relPosition_, relRotation_);
    } else {
        // Not in a world: the shape built on the spot.
        auto built = BuildShape(transform()->lossyScale());
        if (!built) return b;
        btVector3 lo, hi;
        built->getAabb(ToBt(transform()->TransformPoint(ShapeCenter()), transform()->rotation() * ShapeRotation()),
                       lo, hi);
        b.SetMinMax(FromBt(lo), FromBt(hi));
        return b;
    }
    btVector3 lo, hi;
    shape->getAabb(pose, lo, hi);
    b.SetMinMax(FromBt(lo), FromBt(hi));
    return b;
}

Vector3 Collider::ClosestPointOnBounds(Vector3 p) const {
    Bounds b = bounds();
    return Vector3::Max(b.min(), Vector3::Min(b.max(), p));
}

}  // namespace heft
