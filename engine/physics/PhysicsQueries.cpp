// PhysicsWorld: what the character controller may hit, and the sweeps and contact tests
// behind CharacterController::Move.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace heft {

namespace {
// Keeps the nearest blocking hit of one convex sweep. The caller sets world, cc and dir before the
// sweep starts, because the filter and the hit test read them; dir has unit length so that the dot
// product threshold does not depend on the length of the move.
struct ControllerSweep : btCollisionWorld::ConvexResultCallback {
    const PhysicsWorld* world;
    const CharacterController* cc;
    btVector3 dir;
    const btCollisionObject* hitObject = nullptr;
    int childIndex = -1;
    btVector3 normal, point;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return world->ControllerCanHit(cc, static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    // The returned fraction is the limit for the rest of the sweep. Returning it unchanged for a
    // skipped surface lets farther hits still be found.
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Surfaces we move away from or along do not stop us (we may start touching them).
        if (n.dot(dir) > -1e-4f) return m_closestHitFraction;
        if (r.m_hitFraction < m_closestHitFraction) {
            m_closestHitFraction = r.m_hitFraction;
            hitObject = r.m_hitCollisionObject;
            // The index tells SweepController which part of the hit object was struck; -1 means
            // Bullet reported no part.
            childIndex = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            normal = n;
            point = r.m_hitPointLocal;
        }
        return m_closestHitFraction;
    }
};

// Keeps the deepest contact and turns it into a push out of the overlap. The starting value of
// deepest is a threshold: contacts that are not deeper leave push at zero.
struct ControllerContacts : btCollisionWorld::ContactResultCallback {
    const PhysicsWorld* world;
    const CharacterController* cc;
    const btCollisionObject* self;
    float deepest = 0.0f;
    btVector3 push{0, 0, 0};

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return world->ControllerCanHit(cc, static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Overlap is a negative distance, so a smaller value is a deeper contact.
        float d = cp.getDistance();
        if (d >= deepest) return 0;
        deepest = d;
        // The normal points from B to A.
        btVector3 n = a->getCollisionObject() == self ? cp.m_normalWorldOnB : -cp.m_normalWorldOnB;
        // With d = -0.02 and a normal pointing up, push becomes 0.02 upwards.
        push = n * -d;
        return 0;
    }
};

struct GroundRay : btCollisionWorld::ClosestRayResultCallback {
    GroundRay(const btVector3& from, const btVector3& to) : ClosestRayResultCallback(from, to) {}
    const PhysicsWorld* world = nullptr;
    const CharacterController* cc = nullptr;
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return world->ControllerCanHit(cc, static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }
};
}  // namespace

// ---------------------------------------------------------------- the controller's sweeps

bool PhysicsWorld::ControllerCanHit(const CharacterController* cc, const btCollisionObject* o) const {
    const ColliderRecord* self = RecordOf(cc);
    // A controller without a record hits nothing, and its own object is skipped or it would block
    // itself.
    if (!self || o == self->object.get()) return false;
    ObjectInfo info = Info(o);
    if (!info.collider && !info.body) return false;
    if (info.trigger || !info.detect) return false;
    if (!PhysicsSettings::Get().LayersCollide(self->layer, info.layer)) return false;
    if (info.collider) return !IsIgnored(cc, info.collider->collider);
    // A body is accepted or refused as a whole: one solid collider that is not ignored is enough.
    for (const ColliderRecord* c : info.body->colliders)
        if (c->solid && !IsIgnored(cc, c->collider)) return true;
    return false;
}

// Sweeps the controller's shape from one center to another. Use hit only when the result is true,
// since some of its fields may be filled in before a false return.
bool PhysicsWorld::SweepController(CharacterController* cc, Vector3 from, Vector3 to, SweepHit& hit) {
    ColliderRecord* self = RecordOf(cc);
    auto* shape = self ? static_cast<btConvexShape*>(self->shape.get()) : nullptr;
    // The limit is on the squared length, so moves shorter than about 0.000001 units count as no
    // move. This also keeps a zero vector away from normalized().
    if (!shape || (to - from).sqrMagnitude() < 1e-12f) return false;
    ControllerSweep cb;
    cb.world = this;
    cb.cc = cc;
    cb.dir = ToBt((to - from).normalized());
    // Both ends use the identity rotation, matching the pose PlaceController sets.
    btTransform a(btQuaternion::getIdentity(), ToBt(from)), b(btQuaternion::getIdentity(), ToBt(to));
    world_->convexSweepTest(shape, a, b, cb, 0.0f);
    if (!cb.hitObject) return false;
    hit.collider = ResolveCollider(cb.hitObject, cb.childIndex);
    // The fraction is measured along from to to: 0.25 on a 2 unit move means contact after 0.5
    // units.
    hit.fraction = cb.m_closestHitFraction;
    hit.normal = FromBt(cb.normal).normalized();
    hit.point = FromBt(cb.point);
    return hit.collider != nullptr;
}

// Pushes the controller out of overlaps, resolving the deepest contact and then testing again,
// because one push can create or reveal another overlap. The last push changes the returned center
// but not the object's pose, so the caller has to place the object there.
Vector3 PhysicsWorld::RecoverController(CharacterController* cc, Vector3 center) {
    ColliderRecord* self = RecordOf(cc);
    if (!self || !self->object || !self->shape) return center;
    for (int i = 0; i < 4; ++i) {
        PlaceController(cc, center);
        ControllerContacts cb;
        cb.world = this;
        cb.cc = cc;
        cb.self = self->object.get();
        // Overlaps of up to 0.001 units are tolerated, so light touching ends the loop instead of
        // causing tiny pushes.
        cb.deepest = -0.001f;
        world_->contactTest(self->object.get(), cb);
        if (cb.push.length2() == 0) break;
        center += FromBt(cb.push);
    }
    return center;
}

// Casts a ray straight down for length units, with the same filter as the sweeps. The normal is
// written only on a hit.
bool PhysicsWorld::ControllerGroundRay(CharacterController* cc, Vector3 from, float length, Vector3& normal) {
    btVector3 a = ToBt(from), b = ToBt(from + Vector3::down() * length);
    GroundRay cb(a, b);
    cb.world = this;
    cb.cc = cc;
    world_->rayTest(a, b, cb);
    if (!cb.hasHit()) return false;
    normal = FromBt(cb.m_hitNormalWorld).normalized();
    return true;
}

void PhysicsWorld::PlaceController(CharacterController* cc, Vector3 center) {
    ColliderRecord* self = RecordOf(cc);
    btCollisionObject* o = self ? self->object.get() : nullptr;
    if (!o) return;
    btTransform pose(btQuaternion::getIdentity(), ToBt(center));
    o->setWorldTransform(pose);
    // The interpolation pose is set too, so that Bullet does not keep the old place for this
    // object.
    o->setInterpolationWorldTransform(pose);
    // Broadphase queries find the object by its bounding box, which must follow the new pose.
    // Without a handle the object is not in the broadphase and has no box to update.
    if (o->getBroadphaseHandle()) world_->updateSingleAabb(o);
}

void PhysicsWorld::SettleController(CharacterController* cc, Vector3 center) {
    PlaceController(cc, center);
    // Stores the transform's change count as it is now, so write the transform before this call;
    // later changes are not covered.
    if (ColliderRecord* self = RecordOf(cc)) self->seenChange = cc->transform()->changeCount();
}

}  // namespace heft
