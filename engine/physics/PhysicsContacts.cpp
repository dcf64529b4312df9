// PhysicsWorld: what a Bullet object is (collider, layer, trigger; queries ask too),
// which pairs may touch, and gathering contacts and triggers after a step into enter,
// stay and exit events dispatched to behaviours. Pair filtering runs for every
// broadphase pair each step, so the object look-ups live here beside it.
#include <algorithm>
#include <cstring>

#include "engine/core/Behaviour.h"
#include "engine/core/ComponentCast.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace heft {

namespace {
// Solid contacts closer than this count as touching (Bullet keeps points a little apart).
constexpr float kTouchDistance = 0.01f;
}  // namespace

// Lets the world veto pairs every step, so layer, trigger and ignore rules stay current.
class PhysicsWorld::Dispatcher : public btCollisionDispatcher {
public:
    Dispatcher(btCollisionConfiguration* c, PhysicsWorld* w) : btCollisionDispatcher(c), world_(w) {}
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        // Bullet's own test runs first and rejects pairs where both objects are inactive, so
        // PairAllowed is spared those.
        return btCollisionDispatcher::needsCollision(a, b) && world_->PairAllowed(a, b);
    }
    PhysicsWorld* world() const { return world_; }

private:
    PhysicsWorld* world_;
};

// NearCallback casts its dispatcher to this class, so it may only be installed on a dispatcher
// made here.
std::unique_ptr<btCollisionDispatcher> PhysicsWorld::MakeDispatcher(btCollisionConfiguration* c, PhysicsWorld* w) {
    return std::make_unique<Dispatcher>(c, w);
}

// ---------------------------------------------------------------- the narrowphase

namespace {
// Bit-exact compares: a test fed the same bits gives the same bits.
bool SameBits(const btVector3& a, const btVector3& b) { return std::memcmp(a.m_floats, b.m_floats, 3 * sizeof(btScalar)) == 0; }
// Unlike ==, this tells 0.0 from -0.0 and finds a NaN equal to itself when the bits match.
bool SameBits(btScalar a, btScalar b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool SameBits(const btTransform& a, const btTransform& b) {
    // The origin and the three rows of the basis cover the whole pose; the unused fourth float of
    // each vector is left out.
    return SameBits(a.getOrigin(), b.getOrigin()) && SameBits(a.getBasis()[0], b.getBasis()[0]) &&
           SameBits(a.getBasis()[1], b.getBasis()[1]) && SameBits(a.getBasis()[2], b.getBasis()[2]);
}
// Every field but the lifetime, which only counts the tests and nothing reads.
bool SamePoint(const btManifoldPoint& a, const btManifoldPoint& b) {
    // The solver's cached impulses and friction directions are compared as well as the geometry,
    // because skipping a later test is only harmless if repeating it would leave the whole point
    // as it is.
    return SameBits(a.m_localPointA, b.m_localPointA) && SameBits(a.m_localPointB, b.m_localPointB) &&
           SameBits(a.m_positionWorldOnB, b.m_positionWorldOnB) && SameBits(a.m_positionWorldOnA, b.m_positionWorldOnA) &&
           SameBits(a.m_normalWorldOnB, b.m_normalWorldOnB) && SameBits(a.m_distance1, b.m_distance1) &&
           SameBits(a.m_combinedFriction, b.m_combinedFriction) &&
           SameBits(a.m_combinedRollingFriction, b.m_combinedRollingFriction) &&
           SameBits(a.m_combinedSpinningFriction, b.m_combinedSpinningFriction) &&
           SameBits(a.m_combinedRestitution, b.m_combinedRestitution) && a.m_partId0 == b.m_partId0 &&
           a.m_partId1 == b.m_partId1 && a.m_index0 == b.m_index0 && a.m_index1 == b.m_index1 &&
           a.m_userPersistentData == b.m_userPersistentData && a.m_contactPointFlags == b.m_contactPointFlags &&
           SameBits(a.m_appliedImpulse, b.m_appliedImpulse) && SameBits(a.m_prevRHS, b.m_prevRHS) &&
           SameBits(a.m_appliedImpulseLateral1, b.m_appliedImpulseLateral1) &&
           SameBits(a.m_appliedImpulseLateral2, b.m_appliedImpulseLateral2) &&
           SameBits(a.m_contactMotion1, b.m_contactMotion1) && SameBits(a.m_contactMotion2, b.m_contactMotion2) &&
           SameBits(a.m_contactCFM, b.m_contactCFM) && SameBits(a.m_contactERP, b.m_contactERP) &&
           SameBits(a.m_frictionCFM, b.m_frictionCFM) && SameBits(a.m_lateralFrictionDir1, b.m_lateralFrictionDir1) &&
           SameBits(a.m_lateralFrictionDir2, b.m_lateralFrictionDir2);
}
// A pair's m_internalTmpValue: its last test left its contacts unchanged.
constexpr int kSettled = 0x5e771ed;
}  // namespace

// Bullet wants a plain function here, so the world is reached through the dispatcher.
void PhysicsWorld::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& d, const btDispatcherInfo& info) {
    static_cast<Dispatcher&>(d).world()->NearPair(pair, d, info);
}

// Tells whether an object has the same pose, velocities and shape as in the previous pass. The
// first call in a pass compares and stores; later calls in that pass, from other pairs of the
// object, return the stored answer.
bool PhysicsWorld::StillThisPass(const btCollisionObject* o) {
    PoseSeen* seen = nullptr;
    if (o->getUserIndex() == kOwnColliderObject) seen = &static_cast<ColliderRecord*>(o->getUserPointer())->seen;
    else if (o->getUserIndex() == kBodyObject) seen = &static_cast<BodyRecord*>(o->getUserPointer())->seen;
    // Objects that carry neither user index have nowhere to keep a snapshot, so they count as
    // moving.
    if (!seen) return false;
    // Without this return a second call in the same pass would compare the object with the
    // snapshot just taken.
    if (seen->pass == nearPass_) return seen->still;
    const btRigidBody* body = btRigidBody::upcast(o);
    const btVector3 linear = body ? body->getLinearVelocity() : btVector3(0, 0, 0);
    const btVector3 angular = body ? body->getAngularVelocity() : btVector3(0, 0, 0);
    // The snapshot must come from the pass directly before. If it was taken in pass 7 and this is
    // pass 9, the object counts as moving, since pass 8 went unseen. This has to be worked out
    // before the lines below overwrite the snapshot.
    seen->still = nearSameDt_ && seen->pass + 1 == nearPass_ && seen->shape == o->getCollisionShape() &&
                  SameBits(seen->pose, o->getWorldTransform()) && SameBits(seen->linear, linear) &&
                  SameBits(seen->angular, angular);
    seen->pass = nearPass_;
    seen->pose = o->getWorldTransform();
    seen->linear = linear;
    seen->angular = angular;
    seen->shape = o->getCollisionShape();
    return seen->still;
}

// Runs the narrowphase for one overlapping pair. Pairs involving a trigger, once they have an
// algorithm, take the longer path below: their contacts are compared before and after the test,
// and if nothing changed the pair is marked settled, so it can be skipped while both objects stay
// still.
void PhysicsWorld::NearPair(btBroadphasePair& pair, btCollisionDispatcher& d, const btDispatcherInfo& info) {
    auto* o0 = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* o1 = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    // Solid pairs feed the solver (and touch a moving body): Bullet's own callback, untouched.
    if ((o0->hasContactResponse() && o1->hasContactResponse()) || !pair.m_algorithm ||
        info.m_dispatchFunc != btDispatcherInfo::DISPATCH_DISCRETE) {
        // Clears any settled mark, so a pair that comes back to the trigger path has to earn it
        // again.
        pair.m_internalTmpValue = 0;
        btCollisionDispatcher::defaultNearCallback(pair, d, info);
        return;
    }
    // Both objects are looked at every pass, so each keeps its "still" current. A settled
    // pair of still objects needs no filtering either: tested or not, it keeps its contacts.
    const bool still0 = StillThisPass(o0);
    // Kept in its own variable rather than inside the condition, where short-circuiting would skip
    // the second call and let that object's snapshot grow old.
    const bool still1 = StillThisPass(o1);
    if (pair.m_internalTmpValue == kSettled && still0 && still1) return;
    // As Bullet's callback does, with the pair's algorithm already made.
    if (!d.needsCollision(o0, o1)) {
        // A vetoed pair loses its mark, so once it is allowed again it gets a real test before it
        // can be skipped.
        pair.m_internalTmpValue = 0;
        return;
    }

    // Setting the size to 0 keeps the array's storage for reuse.
    nearManifolds_.resize(0);
    pair.m_algorithm->getAllContactManifolds(nearManifolds_);
    nearBefore_.clear();
    nearBeforeCounts_.clear();
    nearBeforePoints_.clear();
    // The snapshot is only taken if it fits the capacity already there, so this path does not grow
    // the lists. When it does not fit, compared is false and the pair is simply tested again next
    // time.
    bool compared = nearManifolds_.size() <= static_cast<int>(nearBefore_.capacity());
    for (int m = 0; compared && m < nearManifolds_.size(); ++m) {
        const btPersistentManifold* pm = nearManifolds_[m];
        if (nearBeforePoints_.size() + pm->getNumContacts() > nearBeforePoints_.capacity()) {
            compared = false;
            break;
        }
        // Points of all manifolds go into one flat list, with a count per manifold to tell where
        // each ends.
        nearBefore_.push_back(pm);
        nearBeforeCounts_.push_back(pm->getNumContacts());
        for (int i = 0; i < pm->getNumContacts(); ++i) nearBeforePoints_.push_back(pm->getContactPoint(i));
    }

    // The -1 indices mean that the wrapper stands for the whole object, not for a child or
    // triangle of it.
    btCollisionObjectWrapper w0(nullptr, o0->getCollisionShape(), o0, o0->getWorldTransform(), -1, -1);
    btCollisionObjectWrapper w1(nullptr, o1->getCollisionShape(), o1, o1->getWorldTransform(), -1, -1);
    btManifoldResult result(&w0, &w1);
    pair.m_algorithm->processCollision(&w0, &w1, info, &result);

    bool same = compared;
    if (same) {
        nearManifolds_.resize(0);
        pair.m_algorithm->getAllContactManifolds(nearManifolds_);
        // Settled needs the same manifolds in the same order with the same counts, and then equal
        // points. The point index runs on across manifolds, following the flat list filled above.
        same = nearManifolds_.size() == static_cast<int>(nearBefore_.size());
        size_t point = 0;
        for (int m = 0; same && m < nearManifolds_.size(); ++m) {
            const btPersistentManifold* pm = nearManifolds_[m];
            same = pm == nearBefore_[m] && pm->getNumContacts() == nearBeforeCounts_[m];
            for (int i = 0; same && i < pm->getNumContacts(); ++i)
                same = SamePoint(pm->getContactPoint(i), nearBeforePoints_[point++]);
        }
    }
    // The mark alone does not skip anything: the next pass must also find both objects still.
    pair.m_internalTmpValue = same ? kSettled : 0;
}

// ---------------------------------------------------------------- what an object is

PhysicsWorld::Kind PhysicsWorld::ColliderKind(const ColliderRecord& c) {
    // Checked before the body, because a controller has none and would otherwise be taken for
    // static.
    if (c.controller) return Kind::Kinematic;
    if (!c.body) return Kind::Static;
    return c.body->rb->isKinematic() ? Kind::Kinematic : Kind::Dynamic;
}

// Finds what the filter needs from the tag set when the object was built. An object with neither
// tag comes back with collider and body both null, which PairAllowed rejects. Flags are read from
// the components on each call, so a change counts at once.
PhysicsWorld::ObjectInfo PhysicsWorld::Info(const btCollisionObject* o) const {
    ObjectInfo info;
    if (o->getUserIndex() == kOwnColliderObject) {
        auto* c = static_cast<ColliderRecord*>(o->getUserPointer());
        info.collider = c;
        info.kind = ColliderKind(*c);
        info.trigger = c->collider->isTrigger();
        info.layer = c->layer;
        if (c->body) info.detect = c->body->rb->detectCollisions();
    } else if (o->getUserIndex() == kBodyObject) {
        auto* rb = static_cast<BodyRecord*>(o->getUserPointer());
        info.body = rb;
        info.kind = rb->rb->isKinematic() ? Kind::Kinematic : Kind::Dynamic;
        info.layer = rb->layer;
        info.detect = rb->rb->detectCollisions();
    }
    return info;
}

bool PhysicsWorld::IsTriggerObject(const btCollisionObject* o) const {
    // A body's object is never a trigger, because RebuildBody puts only solid colliders into its
    // shape.
    return o->getUserIndex() == kOwnColliderObject &&
           static_cast<const ColliderRecord*>(o->getUserPointer())->collider->isTrigger();
}

int PhysicsWorld::ObjectLayer(const btCollisionObject* o) const { return Info(o).layer; }

// Maps a contact's object and child index to one collider. An own object has just one. For a body,
// index 1 finds its second solid; an index that matches no child, such as -1 from a lone shape,
// falls back to the first solid. A body without solids gives null, so callers must check.
PhysicsWorld::ColliderRecord* PhysicsWorld::ResolveRecord(const btCollisionObject* o, int childIndex) const {
    if (!o) return nullptr;
    if (o->getUserIndex() == kOwnColliderObject) return static_cast<ColliderRecord*>(o->getUserPointer());
    if (o->getUserIndex() != kBodyObject) return nullptr;
    const auto* rb = static_cast<const BodyRecord*>(o->getUserPointer());
    ColliderRecord* first = nullptr;
    for (ColliderRecord* c : rb->colliders) {
        if (!c->solid) continue;
        if (!first) first = c;
        if (c->childIndex == childIndex) return c;
    }
    return first;
}

Collider* PhysicsWorld::ResolveCollider(const btCollisionObject* o, int childIndex) const {
    ColliderRecord* r = ResolveRecord(o, childIndex);
    return r ? r->collider : nullptr;
}

// ---------------------------------------------------------------- filtering

bool PhysicsWorld::PairAllowed(const btCollisionObject* a, const btCollisionObject* b) const {
    // The pair filter, with cheap tests first. Both objects must be known to this world and have
    // detection on, and two statics are refused even if one is a trigger.
    ObjectInfo ia = Info(a), ib = Info(b);
    if (!ia.collider && !ia.body) return false;
    if (!ib.collider && !ib.body) return false;
    if (!ia.detect || !ib.detect) return false;
    if (ia.kind == Kind::Static && ib.kind == Kind::Static) return false;
    bool trigger = ia.trigger || ib.trigger;
    // Without a trigger at least one side must be dynamic, as two objects that contacts cannot
    // move have nothing to solve. A kinematic body against a wall is refused, but against a
    // trigger it passes.
    if (!trigger && ia.kind != Kind::Dynamic && ib.kind != Kind::Dynamic) return false;
    if (!PhysicsSettings::Get().LayersCollide(ia.layer, ib.layer)) return false;
    if (ignored_.empty()) return true;
    // Ignored when every collider pair across the two objects is ignored.
    auto forSolids = [](const ObjectInfo& i, auto&& f) {
        // Calls f for the object's one collider, or for each solid of the body until f returns
        // true.
        if (i.collider) return f(i.collider->collider);
        for (const ColliderRecord* c : i.body->colliders)
            if (c->solid && f(c->collider)) return true;
        return false;
    };
    bool anyA = false, anyB = false;
    // Stops at the first collider pair that is not ignored. If a body has colliders 1 and 2 and
    // only (1, 3) is ignored, (2, 3) keeps the objects' pair alive.
    bool live = forSolids(ia, [&](const Collider* x) {
        anyA = true;
        return forSolids(ib, [&](const Collider* y) {
            anyB = true;
            return !IsIgnored(x, y);
        });
    });
    // With no solid on one side there was nothing to compare, so the ignore list does not forbid
    // the pair.
    return live || !anyA || !anyB;
}

void PhysicsWorld::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
    if (!a || !b || a == b) return;
    // The smaller ID goes first, so (a, b) and (b, a) make the same key. IsIgnored builds its key
    // the same way.
    std::pair<uint64_t, uint64_t> key{std::min(a->GetInstanceID(), b->GetInstanceID()),
                                      std::max(a->GetInstanceID(), b->GetInstanceID())};
    // The list stays sorted without duplicates: lower_bound gives both the answer and the place to
    // insert, and IsIgnored depends on that order for its binary search.
    auto it = std::lower_bound(ignored_.begin(), ignored_.end(), key);
    bool present = it != ignored_.end() && *it == key;
    if (ignore && !present) ignored_.insert(it, key);
    if (!ignore && present) ignored_.erase(it);
    for (Collider* c : {a, b}) {
        ColliderRecord* r = LiveRecord(c);
        if (!r) continue;
        // Cached pairs are dropped whichever way the rule changed. A settled pair is not filtered
        // again while its objects stay still, so otherwise it would go on under the old rule.
        if (r->object) CleanPairs(r->object.get());
        if (r->body && r->body->body) CleanPairs(r->body->body.get());
    }
    if (ignore) {
        // A pair in contact ends now.
        EndPairs(a, b);
    }
}

bool PhysicsWorld::IsIgnored(const Collider* a, const Collider* b) const {
    if (ignored_.empty() || !a || !b) return false;
    std::pair<uint64_t, uint64_t> key{std::min(a->GetInstanceID(), b->GetInstanceID()),
                                      std::max(a->GetInstanceID(), b->GetInstanceID())};
    return std::binary_search(ignored_.begin(), ignored_.end(), key);
}

void PhysicsWorld::CleanPairs(btCollisionObject* o) {
    // Bullet frees each pair's algorithm, and its contacts with it, but keeps the overlap.
    // NearPair then finds no algorithm and starts the pair afresh.
    if (o && o->getBroadphaseHandle())
        broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(o->getBroadphaseHandle(), dispatcher_.get());
}

void PhysicsWorld::BodyDetectionChanged(Rigidbody* rb) {
    BodyRecord* r = LiveRecord(rb);
    if (!r || !r->body) return;
    // A copy (exit handlers may change the list), from object storage like the list itself.
    for (ColliderRecord* c : decltype(r->colliders)(r->colliders)) EndPairs(c->collider);
    // Dropping the cached contacts makes the pairs go through the filter again, where the changed
    // flag is read.
    CleanPairs(r->body.get());
}

// ---------------------------------------------------------------- gathering

Vector3 PhysicsWorld::PointVelocity(const Collider* c, Vector3 p) const {
    // Velocity of the collider's material at world point p. A collider with neither controller nor
    // body gives zero.
    ColliderRecord* r = RecordOf(c);
    if (r && r->controller) return static_cast<const CharacterController*>(c)->velocity();
    BodyRecord* rb = r ? r->body : nullptr;
    if (!rb || !rb->body) return {};
    if (rb->rb->isKinematic())
        return FromBt(rb->body->getVelocityInLocalPoint(ToBt(p) - rb->body->getCenterOfMassPosition()));
    Vector3 com = FromBt(rb->body->getCenterOfMassPosition());
    // Linear velocity plus spin about the centre of mass. A spin of 2 about y, one unit along x
    // from the centre, adds 2 along -z. The record's saved velocities are used because the solver
    // has already altered Bullet's by the time contacts are gathered.
    return rb->preVelocity + Vector3::Cross(rb->preAngular, p - com);
}

bool PhysicsWorld::Listens(ColliderRecord& c) {
    GameObject* own = c.collider->gameObject();
    GameObject* body = c.body ? c.body->rb->gameObject() : nullptr;
    // The cached answer is tied to the component counts of both objects, own count in the high
    // half and body count in the low half. Counts 3 and 2 give (3 << 32) | 2. Adding a component
    // changes the key and forces a new search. When both are the same object the low half is 0.
    uint64_t key = (static_cast<uint64_t>(own->components().size()) << 32) |
                   (body && body != own ? body->components().size() : 0u);
    if (key == c.listenKey) return c.listens;
    c.listenKey = key;
    c.listens = false;
    for (GameObject* go : {own, body}) {
        if (!go) continue;
        for (const auto& comp : go->components())
            if (ComponentCast<Behaviour>::Of(comp.get())) c.listens = true;
    }
    return c.listens;
}

// Stores a pair in a fixed order, lower ColliderOrder first, so that the same two colliders give
// the same key in every step. Contact points go to the end of store, and the entry keeps only
// their start and count; with n = 0 no point is added.
void PhysicsWorld::AddPair(Collider* a, Collider* b, bool trigger, const RawContact* contacts, int n,
                           Vector3 relVel, Vector3 impulse, std::vector<PairEntry>& out,
                           std::vector<RawContact>& store) {
    PairEntry e;
    bool swap = ColliderOrder(a) > ColliderOrder(b);
    e.a = swap ? b : a;
    e.b = swap ? a : b;
    e.ka = ColliderOrder(e.a);
    e.kb = ColliderOrder(e.b);
    e.trigger = trigger;
    e.contactBegin = static_cast<uint32_t>(store.size());
    e.contactCount = static_cast<uint32_t>(n);
    // The normal points from the second collider towards the first, and relVel is the second's
    // velocity minus the first's, so swapping them flips both, and the impulse too. With orders 9
    // and 4 the pair is swapped and a normal of (0, 1, 0) is stored as (0, -1, 0).
    float sign = swap ? -1.0f : 1.0f;
    for (int i = 0; i < n; ++i) {
        RawContact rc = contacts[i];
        rc.normal = rc.normal * sign;
        store.push_back(rc);
    }
    e.relVel = relVel * sign;
    e.impulse = impulse * sign;
    out.push_back(e);
}

void PhysicsWorld::NoteControllerHit(CharacterController* cc, Collider* other, Vector3 point, Vector3 normal) {
    // Only hits on something with a body are recorded.
    if (!AttachedBody(other)) return;
    uint64_t lo = std::min(ColliderOrder(cc), ColliderOrder(other));
    uint64_t hi = std::max(ColliderOrder(cc), ColliderOrder(other));
    // Several moves may hit the same collider between two steps; the first hit is kept and the
    // rest are dropped. The list lasts until Gather empties it.
    for (const PairEntry& e : moveHits_)
        if (e.ka == lo && e.kb == hi) return;
    RawContact rc{point, normal, 0.0f};
    // Other minus controller, matching the argument order of AddPair below.
    Vector3 rel = PointVelocity(other, point) - cc->velocity();
    AddPair(cc, other, false, &rc, 1, rel, {}, moveHits_, moveContacts_);
}

// Turns Bullet's manifolds and the recorded controller hits into one sorted list of touching
// pairs, then compares it with the previous list to make events. Nothing is delivered here;
// Dispatch does that afterwards.
void PhysicsWorld::Gather() {
    cur_.clear();
    contacts_.clear();
    const int manifolds = dispatcher_->getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        btPersistentManifold* pm = dispatcher_->getManifoldByIndexInternal(m);
        const int n = pm->getNumContacts();
        if (n == 0) continue;
        const btCollisionObject* o0 = pm->getBody0();
        const btCollisionObject* o1 = pm->getBody1();
        // Trigger objects are built without contact response (and rebuilt by the Sync
        // before this step when the flag changes).
        bool trigger = !o0->hasContactResponse() || !o1->hasContactResponse();
        // Two colliders with their own objects: every point names them, so one look tells
        // whether anybody listens (a trigger brick in its wall, nobody's on either side).
        if (o0->getUserIndex() == kOwnColliderObject && o1->getUserIndex() == kOwnColliderObject &&
            !Listens(*static_cast<ColliderRecord*>(o0->getUserPointer())) &&
            !Listens(*static_cast<ColliderRecord*>(o1->getUserPointer())))
            continue;
        // Solids count as touching across a small gap, while triggers need contact or overlap: a
        // distance of 0.005 passes for a solid pair and fails for a trigger.
        float threshold = trigger ? 0.0f : kTouchDistance;
        // Points of one manifold may belong to different child colliders.
        Collider* ca[4];
        // Four is the most points a Bullet manifold holds, so the fixed arrays suffice.
        Collider* cb[4];
        int used[4];
        int count = 0;
        for (int i = 0; i < n && i < 4; ++i) {
            const btManifoldPoint& pt = pm->getContactPoint(i);
            if (pt.getDistance() > threshold) continue;
            ColliderRecord* ra = ResolveRecord(o0, pt.m_index0);
            ColliderRecord* rb = ResolveRecord(o1, pt.m_index1);
            // Pairs nobody listens to are not tracked (a listener added later gets an enter).
            if (!ra || !rb || !(Listens(*ra) || Listens(*rb))) continue;
            ca[count] = ra->collider;
            cb[count] = rb->collider;
            // Remembers the point's index in the manifold, as skipped points leave gaps.
            used[count] = i;
            ++count;
        }
        bool done[4] = {false, false, false, false};
        // Groups the points by collider pair. With points on (A, X), (B, X) and (A, X), the first
        // round takes the first and third, and the second round takes the one left.
        for (int i = 0; i < count; ++i) {
            if (done[i]) continue;
            RawContact raw[4];
            int k = 0;
            float applied = 0.0f;
            Vector3 normalSum;
            for (int j = i; j < count; ++j) {
                if (done[j] || ca[j] != ca[i] || cb[j] != cb[i]) continue;
                done[j] = true;
                // A trigger hears only that the pair touches: no points, velocity or impulse.
                if (trigger) continue;
                const btManifoldPoint& pt = pm->getContactPoint(used[j]);
                Vector3 pa = FromBt(pt.getPositionWorldOnA()), pb = FromBt(pt.getPositionWorldOnB());
                // The two surfaces may be slightly apart or overlapping, so the point reported is
                // halfway between them.
                raw[k].point = (pa + pb) * 0.5f;
                raw[k].normal = FromBt(pt.m_normalWorldOnB);
                raw[k].separation = pt.getDistance();
                applied += pt.getAppliedImpulse();
                normalSum += raw[k].normal;
                ++k;
            }
            if (trigger) {
                AddPair(ca[i], cb[i], true, raw, 0, {}, {}, cur_, contacts_);
                continue;
            }
            // Sampled at the group's first point, which exists because the inner loop starts at i
            // and always accepts it. The impulse is the total along the averaged normal: points
            // with 2 and 3 on the same normal give 5.
            Vector3 rel = PointVelocity(cb[i], raw[0].point) - PointVelocity(ca[i], raw[0].point);
            AddPair(ca[i], cb[i], false, raw, k, rel, normalSum.normalized() * applied, cur_, contacts_);
        }
    }
    // Controller hits from Move since the last step.
    for (const PairEntry& h : moveHits_) {
        PairEntry e = h;
        // The points move to the end of contacts_, so the start index has to move too. A hit
        // starting at 2 in moveContacts_ starts at 10 when contacts_ already holds 10.
        e.contactBegin = static_cast<uint32_t>(contacts_.size());
        for (uint32_t i = 0; i < h.contactCount; ++i) contacts_.push_back(moveContacts_[h.contactBegin + i]);
        cur_.push_back(e);
    }
    moveHits_.clear();
    moveContacts_.clear();

    // Sorting brings entries for the same pair together for the unique call below, and the walk
    // over the previous and current lists relies on both being in this order.
    std::sort(cur_.begin(), cur_.end(), [](const PairEntry& x, const PairEntry& y) {
        return x.ka != y.ka ? x.ka < y.ka : x.kb < y.kb;
    });
    // One entry per pair (a compound or a controller hit may add a second).
    cur_.erase(std::unique(cur_.begin(), cur_.end(),
                           [](const PairEntry& x, const PairEntry& y) { return x.ka == y.ka && x.kb == y.kb; }),
               cur_.end());

    // Diff against the last step: enter, stay, exit.
    events_.clear();
    size_t i = 0, j = 0;
    auto key = [](const PairEntry& e) { return std::pair<uint64_t, uint64_t>(e.ka, e.kb); };
    auto push = [this](EventKind k, const PairEntry& e) {
        // An exit gets no contact points, because its indices refer to the previous step's store,
        // which is swapped away at the end. The epochs record each collider's state now, so that
        // Dispatch can tell whether EndPairs ran in between.
        events_.push_back(Event{k, e.a, e.b, e.trigger, e.contactBegin, k == EventKind::Exit ? 0u : e.contactCount,
                                e.relVel, e.impulse, PairEpoch(e.a), PairEpoch(e.b)});
    };
    // Walks both sorted lists together, always taking the smaller key. Previous {(1,2), (1,5)} and
    // current {(1,5), (3,4)} give an exit for (1,2), a stay for (1,5) and an enter for (3,4).
    while (i < prev_.size() || j < cur_.size()) {
        if (j == cur_.size() || (i < prev_.size() && key(prev_[i]) < key(cur_[j]))) {
            push(EventKind::Exit, prev_[i++]);
        } else if (i == prev_.size() || key(cur_[j]) < key(prev_[i])) {
            push(EventKind::Enter, cur_[j++]);
        } else {
            // A pair that changed between trigger and solid is reported as an exit of the old kind
            // and an enter of the new, as the two kinds go to different callbacks.
            if (prev_[i].trigger != cur_[j].trigger) {
                push(EventKind::Exit, prev_[i]);
                push(EventKind::Enter, cur_[j]);
            } else {
                push(EventKind::Stay, cur_[j]);
            }
            ++i;
            ++j;
        }
    }
    // After the swap prev_ describes this step. DeliverTo reads points from prevContacts_, and
    // EndPairs works on prev_, so both must be swapped before anything is dispatched.
    prev_.swap(cur_);
    prevContacts_.swap(contacts_);
}

// ---------------------------------------------------------------- dispatching

uint32_t PhysicsWorld::PairEpoch(const Collider* c) const {
    const ColliderRecord* r = RecordOf(c);
    return r ? r->pairEpoch : 0u;
}

uint64_t PhysicsWorld::ColliderOrder(const Collider* c) const {
    const ColliderRecord* r = RecordOf(c);
    // A collider without a record gets order 0, so it sorts ahead of those with higher orders.
    return r ? r->order : 0u;
}

// Sends the events in sorted pair order. Exits are exempt from the epoch check: their pairs are no
// longer in prev_, so EndPairs could not have sent them already.
void PhysicsWorld::Dispatch() {
    ++dispatchDepth_;
    for (size_t i = 0; i < events_.size(); ++i) {
        const Event& e = events_[i];
        Collider* a = e.a.Get();
        Collider* b = e.b.Get();
        // A handler of an earlier event may have destroyed either collider, and its reference then
        // yields null.
        if (!a || !b) continue;
        // Ended meanwhile by a handler (disabled, made a trigger, ignored): its exit went out then.
        if (e.kind != EventKind::Exit && (PairEpoch(a) != e.epochA || PairEpoch(b) != e.epochB)) continue;
        Deliver(e);
    }
    --dispatchDepth_;
}

// Ends the current pairs of c at once, or only those it has with one other collider, and sends
// their exits immediately instead of waiting for the next step. The epoch goes up even if there
// are no pairs, which makes Dispatch drop enters and stays still queued for c.
void PhysicsWorld::EndPairs(Collider* c, const Collider* only) {
    if (ColliderRecord* r = RecordOf(c)) ++r->pairEpoch;
    if (prev_.empty()) return;
    // Each nesting depth has its own list, because a handler called below may end further pairs
    // while this call is still walking its own.
    if (endedPairs_.size() <= endPairsDepth_) endedPairs_.emplace_back();
    std::vector<Event>& exits = endedPairs_[endPairsDepth_];
    exits.clear();
    // Closes the gaps in place and keeps the order, which Gather needs. The pairs are gone from
    // prev_ before any handler runs, so a nested call cannot send the same exit twice.
    size_t w = 0;
    for (size_t r = 0; r < prev_.size(); ++r) {
        const PairEntry& p = prev_[r];
        if ((p.a == c || p.b == c) && (!only || p.a == only || p.b == only)) {
            exits.push_back(Event{EventKind::Exit, p.a, p.b, p.trigger, 0, 0, p.relVel, p.impulse, 0, 0});
            continue;
        }
        prev_[w++] = p;
    }
    prev_.resize(w);
    ++endPairsDepth_;
    for (const Event& e : exits) Deliver(e);
    --endPairsDepth_;
    exits.clear();
}

void PhysicsWorld::Deliver(const Event& e) {
    // Both sides hear the event, a first. The local pointers are fetched again between the two
    // calls because the event's references notice a destroyed collider and raw pointers do not.
    Collider* a = e.a.Get();
    Collider* b = e.b.Get();
    if (!a || !b) return;
    DeliverTo(a, b, e, true);
    // The first handler may have destroyed b immediately.
    a = e.a.Get();
    b = e.b.Get();
    if (!a || !b) return;
    DeliverTo(b, a, e, false);
}

void PhysicsWorld::DeliverTo(Collider* receiver, Collider* other, const Event& e, bool receiverIsA) {
    // The side with no behaviour on its object or body (a wall hit by the player) hears
    // nothing: skip building its Collision.
    ColliderRecord* record = RecordOf(receiver);
    if (record && !Listens(*record)) return;
    // Handlers on the collider's own object are called first, then those on the body's object if
    // it is a different one, so a child collider's contacts also reach the parent with the
    // Rigidbody.
    GameObject* targets[2] = {receiver->gameObject(), nullptr};
    if (Rigidbody* rb = record && record->body ? record->body->rb : nullptr; rb && rb->gameObject() != targets[0])
        targets[1] = rb->gameObject();
    Ref<Collider> otherRef(other);
    // One Collision per nesting level: a handler may cause deliveries of its own.
    if (collisions_.size() <= static_cast<size_t>(deliverDepth_)) collisions_.push_back(std::make_unique<Collision>());
    // The list holds pointers, so when a nested delivery makes it grow, this Collision stays where
    // it is.
    Collision& c = *collisions_[static_cast<size_t>(deliverDepth_)];
    if (!e.trigger) {
        Rigidbody* otherBody = AttachedBody(other);
        c.collider_ = other;
        c.gameObject_ = other->gameObject();
        c.rigidbody_ = otherBody;
        c.transform_ = otherBody ? otherBody->transform() : other->transform();
        c.contacts_.clear();
        // Stored values are seen from a, so they are flipped for b. Each receiver gets normals
        // pointing towards itself and the other's velocity relative to its own.
        float sign = receiverIsA ? 1.0f : -1.0f;
        // The second bound keeps the read inside prevContacts_ whatever range the event carries.
        for (uint32_t i = 0; i < e.contactCount && e.contactBegin + i < prevContacts_.size(); ++i) {
            const RawContact& rc = prevContacts_[e.contactBegin + i];
            c.contacts_.push_back(ContactPoint{rc.point, rc.normal * sign, rc.separation, receiver, other});
        }
        c.relativeVelocity_ = e.relVel * sign;
        c.impulse_ = e.impulse * sign;
    }
    // Raised only after the Collision is filled and lowered once the handlers are done, so a
    // delivery started by a handler takes the next one.
    ++deliverDepth_;
    // Only a handler can destroy the objects: they are looked at again after one ran.
    bool handled = false;
    for (GameObject* go : targets) {
        if (!go) continue;
        Ref<GameObject> goRef(go);
        // Objects on their way out (Destroy, engine shutdown) hear nothing more.
        if (go->IsDestroying()) continue;
        // The size and the element are read again each time round, because a handler may add or
        // remove components.
        for (size_t i = 0; i < go->components().size(); ++i) {
            if (handled) {
                // Checked before the component list is touched again, as the last handler may have
                // destroyed this object or the other collider.
                if (!goRef || !otherRef) break;
                handled = false;
            }
            Component* comp = go->components()[i].get();
            if (comp->IsDestroying()) continue;
            auto* bh = ComponentCast<Behaviour>::Of(comp);
            if (!bh) continue;
            // Set before the call, so the loop's next round makes the check whatever the handler
            // did.
            handled = true;
            if (e.trigger) {
                if (e.kind == EventKind::Enter) bh->OnTriggerEnter(*other);
                else if (e.kind == EventKind::Stay) bh->OnTriggerStay(*other);
                else bh->OnTriggerExit(*other);
            } else {
                if (e.kind == EventKind::Enter) bh->OnCollisionEnter(c);
                else if (e.kind == EventKind::Stay) bh->OnCollisionStay(c);
                else bh->OnCollisionExit(c);
            }
        }
    }
    --deliverDepth_;
}

}  // namespace heft
