// PhysicsWorld: the records, registration of components, and the step.
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"

namespace heft {

PhysicsWorld* PhysicsWorld::current_ = nullptr;

PhysicsWorld::PhysicsWorld() {
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = MakeDispatcher(config_.get(), this);
    boxTriangle_ = std::make_unique<BoxTriangleCollision::CreateFunc>();
    BoxTriangleCollision::Register(*dispatcher_, *boxTriangle_);
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                        config_.get());
    world_->setGravity(ToBt(PhysicsSettings::Get().gravity));
    // Only active objects get new bounds each step; everything we move ourselves
    // (teleports, statics, controllers) refreshes its own.
    world_->setForceUpdateAllAabbs(false);
    dispatcher_->setNearCallback(&PhysicsWorld::NearCallback);
    nearManifolds_.reserve(64);
    nearBefore_.reserve(64);
    nearBeforeCounts_.reserve(64);
    nearBeforePoints_.reserve(256);
    settingsVersion_ = PhysicsSettings::Get().version();
    prev_.reserve(256);
    cur_.reserve(256);
    contacts_.reserve(1024);
    prevContacts_.reserve(1024);
    events_.reserve(256);
    // A controller's first hits on bodies must not be what grows these mid-run.
    moveHits_.reserve(16);
    moveContacts_.reserve(16);
    reattachList_.reserve(64);  // a pane's shards woken at once
    ignored_.reserve(64);       // pairs a ride ignores while it runs (the hamster ball)
    // Handlers reached from a delivery deliver again (a shatter ends the pane's pairs and
    // wakes its shards): the first levels of nesting get their Collision and exit list now.
    constexpr int kNestingLevels = 4;
    for (int i = 0; i < kNestingLevels; ++i) {
        collisions_.push_back(std::make_unique<Collision>());
        collisions_.back()->contacts_.reserve(8);
        endedPairs_.emplace_back().reserve(32);
    }
    current_ = this;
}

PhysicsWorld::~PhysicsWorld() {
    Shutdown();
    if (current_ == this) current_ = nullptr;
}

void PhysicsWorld::Shutdown() {
    // Components still registered (a world removed before its objects) let go of Bullet,
    // and every component forgets its record.
    for (JointRecord* j : std::vector<JointRecord*>(joints_)) RemoveJoint(j->joint);
    for (ColliderRecord* c : std::vector<ColliderRecord*>(colliders_)) {
        Detach(*c);
        c->registered = false;
    }
    colliders_.clear();
    for (BodyRecord* rb : bodies_) {
        if (rb->inWorld) world_->removeRigidBody(rb->body.get());
        rb->inWorld = false;
        rb->registered = false;
    }
    bodies_.clear();
    own_.clear();
    colliderRecords_.ForEach([](ColliderRecord& r) {
        r.collider->world_ = nullptr;
        r.collider->record_ = {};
    });
    bodyRecords_.ForEach([](BodyRecord& r) {
        r.rb->world_ = nullptr;
        r.rb->record_ = {};
    });
    jointRecords_.ForEach([](JointRecord& r) {
        r.joint->world_ = nullptr;
        r.joint->record_ = {};
    });
    jointRecords_.Clear();
    colliderRecords_.Clear();
    bodyRecords_.Clear();
    prev_.clear();
    cur_.clear();
    moveHits_.clear();
}

Vector3 PhysicsWorld::gravity() const { return FromBt(world_->getGravity()); }
void PhysicsWorld::SetGravity(Vector3 g) {
    world_->setGravity(ToBt(g));
    for (BodyRecord* rb : bodies_) ApplyBodyFlags(*rb);
}

bool PhysicsWorld::SameScale(Vector3 a, Vector3 b) {
    return std::fabs(a.x - b.x) < 1e-6f && std::fabs(a.y - b.y) < 1e-6f && std::fabs(a.z - b.z) < 1e-6f;
}

// ---------------------------------------------------------------- records

PhysicsWorld::ColliderRecord* PhysicsWorld::RecordOf(const Collider* c) const {
    return c && c->world_ == this ? colliderRecords_.Get(c->record_) : nullptr;
}
PhysicsWorld::BodyRecord* PhysicsWorld::RecordOf(const Rigidbody* rb) const {
    return rb && rb->world_ == this ? bodyRecords_.Get(rb->record_) : nullptr;
}
PhysicsWorld::JointRecord* PhysicsWorld::RecordOf(const Joint* j) const {
    return j && j->world_ == this ? jointRecords_.Get(j->record_) : nullptr;
}
PhysicsWorld::ColliderRecord* PhysicsWorld::LiveRecord(const Collider* c) const {
    ColliderRecord* r = RecordOf(c);
    return r && r->registered ? r : nullptr;
}
PhysicsWorld::BodyRecord* PhysicsWorld::LiveRecord(const Rigidbody* rb) const {
    BodyRecord* r = RecordOf(rb);
    return r && r->registered ? r : nullptr;
}
PhysicsWorld::JointRecord* PhysicsWorld::LiveRecord(const Joint* j) const {
    JointRecord* r = RecordOf(j);
    return r && r->registered ? r : nullptr;
}

Rigidbody* PhysicsWorld::AttachedBody(const Collider* c) const {
    ColliderRecord* r = RecordOf(c);
    return r && r->body ? r->body->rb : nullptr;
}

bool PhysicsWorld::ColliderBounds(const Collider* c, Bounds& out) const {
    ColliderRecord* r = RecordOf(c);
    if (!r || !r->shape) return false;
    btTransform pose;
    if (r->object) {
        pose = r->object->getWorldTransform();
    } else if (r->body && r->body->body) {
        const btTransform& com = r->body->body->getWorldTransform();
        btTransform objectPose(com.getRotation(), com.getOrigin() - com.getBasis() * ToBt(r->body->centerOfMass));
        pose = objectPose * ToBt(r->relPosition, r->relRotation);
    } else {
        return false;
    }
    btVector3 lo, hi;
    r->shape->getAabb(pose, lo, hi);
    out.SetMinMax(FromBt(lo), FromBt(hi));
    return true;
}

btRigidBody* PhysicsWorld::BodyObject(const Rigidbody* rb) const {
    BodyRecord* r = RecordOf(rb);
    return r ? r->body.get() : nullptr;
}

Vector3 PhysicsWorld::BodyCenterOfMass(const Rigidbody* rb) const {
    BodyRecord* r = RecordOf(rb);
    return r ? r->centerOfMass : Vector3{};
}

// ---------------------------------------------------------------- registration

void PhysicsWorld::AddCollider(Collider* c) {
    if (c->world_ && c->world_ != this) {
        // Kept by another world while disabled: that record goes, this world takes over.
        if (c->world_->LiveRecord(c)) return;
        c->world_->ReleaseCollider(c);
    }
    ColliderRecord* r = RecordOf(c);
    if (r && r->registered) return;
    if (!r) {
        c->record_ = colliderRecords_.Acquire();
        c->world_ = this;
        r = colliderRecords_.Get(c->record_);
        r->collider = c;
        r->go = c->gameObject();
        r->tf = c->transform();
        r->controller = c->IsController();
        r->order = ++nextColliderOrder_;
    }
    r->registered = true;
    r->layer = c->gameObject()->layer();
    r->seenLayer = c->gameObject()->layerVersion();
    colliders_.push_back(r);
    Attach(*r);
}

void PhysicsWorld::RemoveCollider(Collider* c) {
    ColliderRecord* r = LiveRecord(c);
    if (!r) return;
    EndPairs(c);
    Detach(*r);
    r->registered = false;
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), r), colliders_.end());
    moveHits_.erase(std::remove_if(moveHits_.begin(), moveHits_.end(),
                                   [c](const PairEntry& e) { return e.a == c || e.b == c; }),
                    moveHits_.end());
}

void PhysicsWorld::ReleaseCollider(Collider* c) {
    RemoveCollider(c);
    if (!RecordOf(c)) return;
    colliderRecords_.Release(c->record_);
    c->world_ = nullptr;
    c->record_ = {};
}

void PhysicsWorld::ColliderChanged(Collider* c) {
    ColliderRecord* r = LiveRecord(c);
    if (!r) return;
    r->shapeDirty = true;
    if (r->body) r->body->dirty = true;
    structureDirty_ = true;
}

void PhysicsWorld::AddBody(Rigidbody* rb) {
    if (rb->world_ && rb->world_ != this) {
        // Kept by another world while disabled: that record goes, this world takes over.
        if (rb->world_->LiveRecord(rb)) return;
        rb->world_->ReleaseBody(rb);
    }
    BodyRecord* r = RecordOf(rb);
    if (r && r->registered) return;
    if (!r) {
        rb->record_ = bodyRecords_.Acquire();
        rb->world_ = this;
        r = bodyRecords_.Get(rb->record_);
        r->rb = rb;
        r->go = rb->gameObject();
        r->tf = rb->transform();
    }
    r->registered = true;
    r->layer = rb->gameObject()->layer();
    r->seenLayer = rb->gameObject()->layerVersion();
    r->depth = 0;
    for (Transform* t = rb->transform()->parent(); t; t = t->parent()) ++r->depth;
    auto it = std::upper_bound(bodies_.begin(), bodies_.end(), r->depth,
                               [](int d, const BodyRecord* b) { return d < b->depth; });
    bodies_.insert(it, r);
    r->dirty = true;
    structureDirty_ = true;
    ReattachUnder(rb->transform());
}

void PhysicsWorld::RemoveBody(Rigidbody* rb) {
    BodyRecord* r = LiveRecord(rb);
    if (!r) return;
    for (JointRecord* j : joints_)
        if (j->builtA == r || j->builtB == r) {
            RemoveJointConstraint(*j);
            j->dirty = true;
        }
    if (r->inWorld) world_->removeRigidBody(r->body.get());
    r->inWorld = false;
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), r), bodies_.end());
    r->registered = false;
    decltype(r->colliders) attached = r->colliders;  // exit handlers may change the list
    for (ColliderRecord* c : attached) {
        EndPairs(c->collider);
        RemoveOwnObject(*c);
        own_.erase(std::remove(own_.begin(), own_.end(), c), own_.end());
        c->body = nullptr;
        c->solid = false;
        c->childIndex = -1;
    }
    r->colliders.clear();
    if (r->body) r->body->setCollisionShape(nullptr);
    r->compound.reset();
    for (ColliderRecord* c : attached) Attach(*c);
    structureDirty_ = true;
}

void PhysicsWorld::ReleaseBody(Rigidbody* rb) {
    RemoveBody(rb);
    if (!RecordOf(rb)) return;
    bodyRecords_.Release(rb->record_);
    rb->world_ = nullptr;
    rb->record_ = {};
}

void PhysicsWorld::BodyChanged(Rigidbody* rb) {
    BodyRecord* r = LiveRecord(rb);
    if (!r) return;
    r->dirty = true;
    structureDirty_ = true;
}

void PhysicsWorld::AddJoint(Joint* j) {
    if (j->world_ && j->world_ != this) {
        // Kept by another world while disabled: that record goes, this world takes over.
        if (j->world_->LiveRecord(j)) return;
        j->world_->ReleaseJoint(j);
    }
    JointRecord* r = RecordOf(j);
    if (r && r->registered) return;
    if (!r) {
        j->record_ = jointRecords_.Acquire();
        j->world_ = this;
        r = jointRecords_.Get(j->record_);
        r->joint = j;
    }
    r->registered = true;
    r->dirty = true;
    joints_.push_back(r);
    structureDirty_ = true;
}

void PhysicsWorld::RemoveJoint(Joint* j) {
    JointRecord* r = LiveRecord(j);
    if (!r) return;
    RemoveJointConstraint(*r);
    r->registered = false;
    joints_.erase(std::remove(joints_.begin(), joints_.end(), r), joints_.end());
}

void PhysicsWorld::ReleaseJoint(Joint* j) {
    RemoveJoint(j);
    if (!RecordOf(j)) return;
    jointRecords_.Release(j->record_);
    j->world_ = nullptr;
    j->record_ = {};
}

void PhysicsWorld::JointChanged(Joint* j) {
    JointRecord* r = LiveRecord(j);
    if (!r) return;
    r->dirty = true;
    structureDirty_ = true;
}

// ---------------------------------------------------------------- the step

namespace {
// At least `spare` more entries; grown well ahead (as RecordTable::KeepRoom), so it seldom grows again.
template <class V>
void KeepVectorRoom(V& v, size_t spare, bool ahead) {
    const size_t want = v.size() * 2 + 4 * spare;
    if (v.capacity() < (ahead ? want : v.size() + spare)) v.reserve(want);
}
}  // namespace

void PhysicsWorld::KeepRoom() {
    // Colliders and bodies woken together in play (a pane's shards, a wall's bricks)
    // register into room made at a step before, not on the heap mid-contact.
    // In a scene's first steps the whole room is made, so play does not start just above
    // the line where it grows.
    constexpr size_t kSpare = 64;
    const bool ahead = loadSteps_ > 0;
    if (ahead) --loadSteps_;
    colliderRecords_.KeepRoom(kSpare, ahead);
    bodyRecords_.KeepRoom(kSpare, ahead);
    KeepVectorRoom(colliders_, kSpare, ahead);
    KeepVectorRoom(own_, kSpare, ahead);
    KeepVectorRoom(bodies_, kSpare, ahead);
}

void PhysicsWorld::Step(float dt) {
    // No step from inside a step's own callbacks (Physics::Simulate in a handler).
    if (dt <= 0.0f || locked_ || dispatchDepth_ > 0) return;
    KeepRoom();
    Sync();
    for (BodyRecord* rb : bodies_) {
        if (!rb->body || rb->rb->isKinematic()) continue;
        btRigidBody* b = rb->body.get();
        rb->preVelocity = FromBt(b->getLinearVelocity());
        rb->preAngular = FromBt(b->getAngularVelocity());
    }
    // A pass with another step length tests every pair (a box's travel depends on it).
    ++nearPass_;
    nearSameDt_ = dt == nearPassDt_;
    nearPassDt_ = dt;
    locked_ = true;
    world_->stepSimulation(dt, 0, dt);
    locked_ = false;
    ++stepCount_;
    WriteBack();
    AfterStepJoints();
    Gather();
    Dispatch();
}

}  // namespace heft
