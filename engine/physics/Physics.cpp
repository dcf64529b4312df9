/*
 * Answers ray, sphere sweep and overlap queries against the current physics world, and forwards
 * gravity, collision filters and stepping. A query syncs the world, then gives Bullet a callback
 * object whose needsCollision filters by trigger state and layer and whose addSingleResult
 * converts what Bullet reports. Single casts keep the nearest hit, while the collecting casts
 * gather hits and leave order and duplicates to Collapse. Without a current world queries find
 * nothing, but gravity and layer settings still reach PhysicsSettings.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace heft {

namespace {
// Rays and sweeps need an end: "infinite" is far past any level.
constexpr float kFar = 100000.0f;

// An explicit Collide wins over the global setting, which is read only for UseGlobal; other values
// leave triggers out.
bool HitTriggers(QueryTriggerInteraction q) {
    return q == QueryTriggerInteraction::Collide ||
           (q == QueryTriggerInteraction::UseGlobal && PhysicsSettings::Get().queriesHitTriggers);
}

PhysicsWorld* World() {
    PhysicsWorld* w = PhysicsWorld::current();
    // Syncing here keeps queries from running on the state left by the last step. SyncTransforms
    // calls this function for that effect alone.
    if (w) w->Sync();
    return w;
}

bool Accept(const PhysicsWorld* w, const btCollisionObject* o, int mask, bool triggers) {
    // Objects whose user index is neither 1 nor 2 are not query targets.
    if (!o || (o->getUserIndex() != 1 && o->getUserIndex() != 2)) return false;
    if (!triggers && w->IsTriggerObject(o)) return false;
    int layer = w->ObjectLayer(o);
    // One bit per layer: a mask of 5 (binary 101) accepts layers 0 and 2 and rejects layer 1. The
    // layer must be within 0 to 31 for the shift to be valid.
    return (mask >> layer) & 1;
}

// The collider must not be null; both callbacks check that before calling.
RaycastHit MakeHit(Collider* c, Vector3 point, Vector3 normal, float distance, int triangle) {
    RaycastHit h;
    h.point = point;
    h.normal = normal.normalized();
    h.distance = distance;
    h.collider = c;
    h.rigidbody = c->attachedRigidbody();
    // A collider that moves with a body reports the body's transform, which may belong to an
    // object above the collider's own.
    h.transform = h.rigidbody ? h.rigidbody->transform() : c->transform();
    h.triangleIndex = triangle;
    return h;
}

struct RayQuery : btCollisionWorld::RayResultCallback {
    const PhysicsWorld* world;
    int mask;
    bool triggers;
    bool all;
    btVector3 from, to;
    std::vector<RaycastHit>* hits = nullptr;
    RaycastHit best;
    bool found = false;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Accept(world, static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, triggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // -1 means Bullet gave no index. Otherwise the index helps ResolveCollider find the
        // collider, since one collision object may stand for several.
        int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = world->ResolveCollider(r.m_collisionObject, index);
        if (!c || !((mask >> world->ObjectLayer(r.m_collisionObject)) & 1)) return m_closestHitFraction;
        // Only the rotation is applied to a local normal, as a direction has no position.
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        btVector3 p = from.lerp(to, r.m_hitFraction);
        // The hit fraction runs from 0 to 1 along the ray: 0.25 on a ray of length 40 is a
        // distance of 10.
        float distance = (to - from).length() * r.m_hitFraction;
        RaycastHit h = MakeHit(c, FromBt(p), FromBt(n), distance, index);
        if (all) {
            hits->push_back(h);
            // Returning the fraction unchanged keeps the ray at full length, so Bullet goes on to
            // report hits farther away.
            return m_closestHitFraction;
        }
        if (!found || r.m_hitFraction < m_closestHitFraction) {
            best = h;
            found = true;
            // Lowering the fraction shortens the rest of the test, so Bullet can skip whatever
            // lies behind this hit.
            m_closestHitFraction = r.m_hitFraction;
            m_collisionObject = r.m_collisionObject;
        }
        return m_closestHitFraction;
    }
};

struct SweepQuery : btCollisionWorld::ConvexResultCallback {
    const PhysicsWorld* world;
    int mask;
    bool triggers;
    bool all;
    btVector3 dir;
    float length;
    std::vector<RaycastHit>* hits = nullptr;
    RaycastHit best;
    bool found = false;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Accept(world, static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, triggers);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
        // Worked out first because the overlap test below needs it. At fraction 0 a hit counts
        // only if its normal opposes the sweep: for direction (1,0,0), normal (-1,0,0) gives -1
        // and is kept, while (0,1,0) gives 0 and is skipped.
        btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                         : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        // Shapes overlapping the start are not hits.
        if (r.m_hitFraction <= 0.0f && n.dot(dir) > -1e-4f) return m_closestHitFraction;
        int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = world->ResolveCollider(r.m_hitCollisionObject, index);
        if (!c) return m_closestHitFraction;
        // The distance is how far the sphere's centre travels before touching, not how far the
        // contact point is from the origin.
        RaycastHit h = MakeHit(c, FromBt(r.m_hitPointLocal), FromBt(n), length * r.m_hitFraction, index);
        if (all) {
            hits->push_back(h);
            return m_closestHitFraction;
        }
        if (!found || r.m_hitFraction < m_closestHitFraction) {
            best = h;
            found = true;
            m_closestHitFraction = r.m_hitFraction;
        }
        return m_closestHitFraction;
    }
};

struct OverlapQuery : btCollisionWorld::ContactResultCallback {
    const PhysicsWorld* world;
    const btCollisionObject* self;
    int mask;
    bool triggers;
    std::vector<Collider*>* out;

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return Accept(world, static_cast<const btCollisionObject*>(proxy->m_clientObject), mask, triggers);
    }
    btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int index0,
                             const btCollisionObjectWrapper* b, int, int index1) override {
        // Bullet may also report points where the shapes are close but still apart; a distance of
        // exactly 0 counts as touching.
        if (cp.getDistance() > 0.0f) return 0;
        // Bullet may pass the probe on either side, so the other object and its index have to be
        // taken from the same, opposite side.
        bool selfIsA = a->getCollisionObject() == self;
        const btCollisionObject* other = selfIsA ? b->getCollisionObject() : a->getCollisionObject();
        Collider* c = world->ResolveCollider(other, selfIsA ? index1 : index0);
        // One collider can produce several contact points, for example over many mesh triangles,
        // but it is listed once.
        if (c && std::find(out->begin(), out->end(), c) == out->end()) out->push_back(c);
        return 0;
    }
};

// Nearest hit per collider, nearest first.
// Nearest first, one hit per collider, in place: the non-allocating casts reuse the list.
void Collapse(std::vector<RaycastHit>& hits) {
    for (size_t i = 1; i < hits.size(); ++i) {  // insertion sort: stable, no buffer, short lists
        RaycastHit h = hits[i];
        size_t j = i;
        // Distances 5, 2, 4 become 2, 5, 4 and then 2, 4, 5. The strict comparison leaves equal
        // distances in the order they were reported.
        for (; j > 0 && hits[j - 1].distance > h.distance; --j) hits[j] = hits[j - 1];
        hits[j] = h;
    }
    size_t kept = 0;
    for (size_t i = 0; i < hits.size(); ++i) {
        bool seen = false;
        // The list is sorted by now, so the first hit seen for a collider is its nearest and later
        // ones can go. The kept count never passes i, so no unread hit is overwritten.
        for (size_t k = 0; k < kept && !seen; ++k) seen = hits[k].collider == hits[i].collider;
        if (!seen) hits[kept++] = hits[i];
    }
    hits.resize(kept);
}

// With all set, hits must not be null and hit is ignored. Otherwise hits is unused, and hit may be
// null when the caller only needs the yes or no.
bool CastRay(Vector3 origin, Vector3 direction, float maxDistance, int mask, QueryTriggerInteraction q, bool all,
         RaycastHit* hit, std::vector<RaycastHit>* hits) {
    PhysicsWorld* w = World();
    Vector3 dir = direction.normalized();
    // Written as a negated comparison so that a NaN distance is refused as well. A refused cast
    // leaves both outputs untouched.
    if (!w || dir.sqrMagnitude() == 0.0f || !(maxDistance > 0.0f)) return false;
    // Caps an infinite distance, which would otherwise give the ray an end point that is not
    // finite.
    float length = std::min(maxDistance, kFar);
    RayQuery cb;
    cb.world = w;
    cb.mask = mask;
    cb.triggers = HitTriggers(q);
    cb.all = all;
    cb.from = ToBt(origin);
    cb.to = ToBt(origin + dir * length);
    cb.hits = hits;
    w->bullet().rayTest(cb.from, cb.to, cb);
    if (all) {
        Collapse(*hits);
        return !hits->empty();
    }
    // On a miss the caller's hit keeps its old contents.
    if (cb.found && hit) *hit = cb.best;
    return cb.found;
}

// The sphere version of CastRay, with the same rules for hit and hits; a radius that is zero,
// negative or NaN is refused too.
bool Sweep(Vector3 origin, float radius, Vector3 direction, float maxDistance, int mask, QueryTriggerInteraction q,
           bool all, RaycastHit* hit, std::vector<RaycastHit>* hits) {
    PhysicsWorld* w = World();
    Vector3 dir = direction.normalized();
    if (!w || dir.sqrMagnitude() == 0.0f || !(maxDistance > 0.0f) || !(radius > 0.0f)) return false;
    float length = std::min(maxDistance, kFar);
    // The sphere lives on the stack, which is enough because the sweep finishes before this
    // function returns.
    btSphereShape sphere(radius);
    SweepQuery cb;
    cb.world = w;
    cb.mask = mask;
    cb.triggers = HitTriggers(q);
    cb.all = all;
    cb.dir = ToBt(dir);
    cb.length = length;
    cb.hits = hits;
    btTransform a(btQuaternion::getIdentity(), ToBt(origin));
    btTransform b(btQuaternion::getIdentity(), ToBt(origin + dir * length));
    w->bullet().convexSweepTest(&sphere, a, b, cb, 0.0f);
    if (all) {
        Collapse(*hits);
        return !hits->empty();
    }
    if (cb.found && hit) *hit = cb.best;
    return cb.found;
}
}  // namespace

Vector3 Physics::gravity() {
    // The world's own value comes first; the settings answer only when there is no world.
    if (PhysicsWorld* w = PhysicsWorld::current()) return w->gravity();
    return PhysicsSettings::Get().gravity;
}
void Physics::SetGravity(Vector3 g) {
    // Stored in the settings even with a world present, so gravity() still returns it when there
    // is none.
    PhysicsSettings::Get().gravity = g;
    if (PhysicsWorld* w = PhysicsWorld::current()) w->SetGravity(g);
}
bool Physics::queriesHitTriggers() { return PhysicsSettings::Get().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool hit) { PhysicsSettings::Get().queriesHitTriggers = hit; }

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return CastRay(origin, direction, maxDistance, layerMask, triggers, false, &hit, nullptr);
}
bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    return CastRay(origin, direction, maxDistance, layerMask, triggers, false, nullptr, nullptr);
}
std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    CastRay(origin, direction, maxDistance, layerMask, triggers, true, nullptr, &hits);
    return hits;
}
bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         int layerMask, QueryTriggerInteraction triggers) {
    return Sweep(origin, radius, direction, maxDistance, layerMask, triggers, false, &hit, nullptr);
}
std::vector<RaycastHit> Physics::SphereCastAll(Vector3 origin, float radius, Vector3 direction, float maxDistance,
                                               int layerMask, QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    Sweep(origin, radius, direction, maxDistance, layerMask, triggers, true, nullptr, &hits);
    return hits;
}

int Physics::SphereCastNonAlloc(Vector3 origin, float radius, Vector3 direction, std::vector<RaycastHit>& hits,
                                float maxDistance, int layerMask, QueryTriggerInteraction triggers) {
    // Needed because Sweep returns early on bad input without touching the list, which would leave
    // hits from the previous call. Clearing keeps the capacity for reuse.
    hits.clear();
    Sweep(origin, radius, direction, maxDistance, layerMask, triggers, true, nullptr, &hits);
    return static_cast<int>(hits.size());
}

std::vector<Collider*> Physics::OverlapSphere(Vector3 position, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
    std::vector<Collider*> out;
    PhysicsWorld* w = World();
    if (!w || !(radius > 0.0f)) return out;
    btSphereShape sphere(radius);
    // The probe is never added to the world; contactTest takes it directly, so it and its shape
    // only need to last for that call.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(position)));
    OverlapQuery cb;
    cb.world = w;
    cb.self = &probe;
    cb.mask = layerMask;
    cb.triggers = HitTriggers(triggers);
    cb.out = &out;
    w->bullet().contactTest(&probe, cb);
    // Bullet's reporting order depends on its internal structures, so the result is sorted by the
    // world's own collider order.
    std::sort(out.begin(), out.end(),
              [w](const Collider* a, const Collider* b) { return w->ColliderOrder(a) < w->ColliderOrder(b); });
    return out;
}

bool Physics::CheckSphere(Vector3 position, float radius, int layerMask, QueryTriggerInteraction triggers) {
    // Does the full overlap query, sorting included, so it costs as much as OverlapSphere. A
    // radius of zero or less gives false.
    return !OverlapSphere(position, radius, layerMask, triggers).empty();
}

void Physics::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
    if (PhysicsWorld* w = PhysicsWorld::current()) w->IgnoreCollision(a, b, ignore);
}
bool Physics::GetIgnoreCollision(const Collider* a, const Collider* b) {
    PhysicsWorld* w = PhysicsWorld::current();
    return w && w->IsIgnored(a, b);
}
void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // The settings hold which layers do collide, hence the negation here and in the getter. No
    // world is needed for either.
    PhysicsSettings::Get().SetLayersCollide(layer1, layer2, !ignore);
}
bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    return !PhysicsSettings::Get().LayersCollide(layer1, layer2);
}

void Physics::Simulate(float step) {
    if (PhysicsWorld* w = PhysicsWorld::current()) w->Step(step);
}
void Physics::SyncTransforms() { World(); }

}  // namespace heft
