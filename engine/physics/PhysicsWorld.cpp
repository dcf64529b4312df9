#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Behaviour.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"

namespace heft {

namespace {
// userIndex of our collision objects: what the user pointer is.
constexpr int kOwnCollider = 1;
constexpr int kBody = 2;
// Solid contacts closer than this count as touching (Bullet keeps points a little apart).
constexpr float kTouchDistance = 0.01f;

constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;
constexpr int kStaticMask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
constexpr int kKinematicGroup = btBroadphaseProxy::KinematicFilter;
constexpr int kDynamicGroup = btBroadphaseProxy::DefaultFilter;

bool SameScale(Vector3 a, Vector3 b) {
    return std::fabs(a.x - b.x) < 1e-6f && std::fabs(a.y - b.y) < 1e-6f && std::fabs(a.z - b.z) < 1e-6f;
}

Vector3 ControllerCenter(const CharacterController* cc) {
    Transform* t = cc->transform();
    return t->position() + Vector3::Scale(cc->center(), t->lossyScale());
}
}  // namespace

// Lets the world veto pairs every step, so layer, trigger and ignore rules stay current.
class PhysicsWorld::Dispatcher : public btCollisionDispatcher {
public:
    Dispatcher(btCollisionConfiguration* c, PhysicsWorld* w) : btCollisionDispatcher(c), world_(w) {}
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
        return btCollisionDispatcher::needsCollision(a, b) && world_->PairAllowed(a, b);
    }

private:
    PhysicsWorld* world_;
};

PhysicsWorld* PhysicsWorld::current_ = nullptr;

PhysicsWorld::PhysicsWorld() {
    config_ = std::make_unique<btDefaultCollisionConfiguration>();
    dispatcher_ = std::make_unique<Dispatcher>(config_.get(), this);
    broadphase_ = std::make_unique<btDbvtBroadphase>();
    solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
    world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                        config_.get());
    world_->setGravity(ToBt(PhysicsSettings::Get().gravity));
    settingsVersion_ = PhysicsSettings::Get().version();
    prev_.reserve(256);
    cur_.reserve(256);
    contacts_.reserve(1024);
    prevContacts_.reserve(1024);
    events_.reserve(256);
    collisions_.push_back(std::make_unique<Collision>());
    collisions_.back()->contacts_.reserve(8);
    current_ = this;
}

PhysicsWorld::~PhysicsWorld() {
    Shutdown();
    if (current_ == this) current_ = nullptr;
}

void PhysicsWorld::Shutdown() {
    // Components still registered (a world removed before its objects) let go of Bullet.
    for (Joint* j : std::vector<Joint*>(joints_)) RemoveJoint(j);
    for (Collider* c : std::vector<Collider*>(colliders_)) {
        Detach(c);
        c->world_ = nullptr;
    }
    colliders_.clear();
    for (Rigidbody* rb : std::vector<Rigidbody*>(bodies_)) {
        if (rb->inWorld_) world_->removeRigidBody(rb->body_.get());
        rb->inWorld_ = false;
        rb->world_ = nullptr;
    }
    bodies_.clear();
    prev_.clear();
    cur_.clear();
    moveHits_.clear();
}

Vector3 PhysicsWorld::gravity() const { return FromBt(world_->getGravity()); }
void PhysicsWorld::SetGravity(Vector3 g) {
    world_->setGravity(ToBt(g));
    for (Rigidbody* rb : bodies_) ApplyBodyFlags(rb);
}

// ---------------------------------------------------------------- object info and filtering

PhysicsWorld::Kind PhysicsWorld::ColliderKind(const Collider* c) const {
    if (c->IsController()) return Kind::Kinematic;
    if (!c->body_) return Kind::Static;
    return c->body_->isKinematic_ ? Kind::Kinematic : Kind::Dynamic;
}

PhysicsWorld::ObjectInfo PhysicsWorld::Info(const btCollisionObject* o) const {
    ObjectInfo info;
    if (o->getUserIndex() == kOwnCollider) {
        auto* c = static_cast<Collider*>(o->getUserPointer());
        info.collider = c;
        info.kind = ColliderKind(c);
        info.trigger = c->isTrigger_;
        info.layer = c->layer_;
        if (c->body_) info.detect = c->body_->detectCollisions_;
    } else if (o->getUserIndex() == kBody) {
        auto* rb = static_cast<Rigidbody*>(o->getUserPointer());
        info.body = rb;
        info.kind = rb->isKinematic_ ? Kind::Kinematic : Kind::Dynamic;
        info.layer = rb->layer_;
        info.detect = rb->detectCollisions_;
    }
    return info;
}

bool PhysicsWorld::IsTriggerObject(const btCollisionObject* o) const {
    return o->getUserIndex() == kOwnCollider && static_cast<Collider*>(o->getUserPointer())->isTrigger_;
}

int PhysicsWorld::ObjectLayer(const btCollisionObject* o) const { return Info(o).layer; }

bool PhysicsWorld::PairAllowed(const btCollisionObject* a, const btCollisionObject* b) const {
    ObjectInfo ia = Info(a), ib = Info(b);
    if (!ia.collider && !ia.body) return false;
    if (!ib.collider && !ib.body) return false;
    if (!ia.detect || !ib.detect) return false;
    if (ia.kind == Kind::Static && ib.kind == Kind::Static) return false;
    bool trigger = ia.trigger || ib.trigger;
    if (!trigger && ia.kind != Kind::Dynamic && ib.kind != Kind::Dynamic) return false;
    if (!PhysicsSettings::Get().LayersCollide(ia.layer, ib.layer)) return false;
    if (ignored_.empty()) return true;
    // Ignored when every collider pair across the two objects is ignored.
    auto forSolids = [](const ObjectInfo& i, auto&& f) {
        if (i.collider) return f(i.collider);
        for (const Collider* c : i.body->colliders_)
            if (c->solid_ && f(c)) return true;
        return false;
    };
    bool anyA = false, anyB = false;
    bool live = forSolids(ia, [&](const Collider* x) {
        anyA = true;
        return forSolids(ib, [&](const Collider* y) {
            anyB = true;
            return !IsIgnored(x, y);
        });
    });
    return live || !anyA || !anyB;
}

void PhysicsWorld::IgnoreCollision(Collider* a, Collider* b, bool ignore) {
    if (!a || !b || a == b) return;
    std::pair<uint64_t, uint64_t> key{std::min(a->GetInstanceID(), b->GetInstanceID()),
                                      std::max(a->GetInstanceID(), b->GetInstanceID())};
    auto it = std::lower_bound(ignored_.begin(), ignored_.end(), key);
    bool present = it != ignored_.end() && *it == key;
    if (ignore && !present) ignored_.insert(it, key);
    if (!ignore && present) ignored_.erase(it);
    for (Collider* c : {a, b}) {
        if (c->object_) CleanPairs(c->object_.get());
        if (c->body_ && c->body_->body_) CleanPairs(c->body_->body_.get());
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

bool PhysicsWorld::ControllerCanHit(const CharacterController* cc, const btCollisionObject* o) const {
    if (o == cc->object_.get()) return false;
    ObjectInfo info = Info(o);
    if (!info.collider && !info.body) return false;
    if (info.trigger || !info.detect) return false;
    if (!PhysicsSettings::Get().LayersCollide(cc->layer_, info.layer)) return false;
    if (info.collider) return !IsIgnored(cc, info.collider);
    for (Collider* c : info.body->colliders_)
        if (c->solid_ && !IsIgnored(cc, c)) return true;
    return false;
}

Collider* PhysicsWorld::ResolveCollider(const btCollisionObject* o, int childIndex) const {
    if (!o) return nullptr;
    if (o->getUserIndex() == kOwnCollider) return static_cast<Collider*>(o->getUserPointer());
    if (o->getUserIndex() != kBody) return nullptr;
    auto* rb = static_cast<Rigidbody*>(o->getUserPointer());
    Collider* first = nullptr;
    for (Collider* c : rb->colliders_) {
        if (!c->solid_) continue;
        if (!first) first = c;
        if (c->childIndex_ == childIndex) return c;
    }
    return first;
}

void PhysicsWorld::CleanPairs(btCollisionObject* o) {
    if (o && o->getBroadphaseHandle())
        broadphase_->getOverlappingPairCache()->cleanProxyFromPairs(o->getBroadphaseHandle(), dispatcher_.get());
}

// ---------------------------------------------------------------- registration

void PhysicsWorld::AddCollider(Collider* c) {
    if (c->world_) return;
    c->world_ = this;
    c->layer_ = c->gameObject()->layer();
    c->seenLayer_ = c->gameObject()->layerVersion();
    colliders_.push_back(c);
    Attach(c);
}

void PhysicsWorld::RemoveCollider(Collider* c) {
    if (c->world_ != this) return;
    EndPairs(c);
    Detach(c);
    c->world_ = nullptr;
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), c), colliders_.end());
    moveHits_.erase(std::remove_if(moveHits_.begin(), moveHits_.end(),
                                   [c](const PairEntry& e) { return e.a == c || e.b == c; }),
                    moveHits_.end());
}

void PhysicsWorld::ColliderChanged(Collider* c) {
    if (c->world_ != this) return;
    c->shapeDirty_ = true;
    if (c->body_) c->body_->dirty_ = true;
    structureDirty_ = true;
}

void PhysicsWorld::Attach(Collider* c) {
    c->body_ = nullptr;
    c->solid_ = false;
    c->childIndex_ = -1;
    c->shapeDirty_ = true;
    if (!c->IsController()) {
        for (Transform* t = c->transform(); t; t = t->parent()) {
            Rigidbody* rb = t->gameObject()->GetComponent<Rigidbody>();
            if (rb && rb->world_ == this) {
                c->body_ = rb;
                break;
            }
        }
    }
    if (c->body_) {
        c->body_->colliders_.push_back(c);
        c->body_->dirty_ = true;
        if (c->isTrigger_) own_.push_back(c);
    } else {
        own_.push_back(c);
    }
    structureDirty_ = true;
}

void PhysicsWorld::Detach(Collider* c) {
    RemoveOwnObject(c);
    own_.erase(std::remove(own_.begin(), own_.end(), c), own_.end());
    if (Rigidbody* rb = c->body_) {
        rb->colliders_.erase(std::remove(rb->colliders_.begin(), rb->colliders_.end(), c), rb->colliders_.end());
        rb->dirty_ = true;
        structureDirty_ = true;
        // The compound must not keep pointing at this collider's shape.
        if (c->solid_) RebuildBody(rb);
    }
    c->body_ = nullptr;
    c->solid_ = false;
    c->childIndex_ = -1;
}

void PhysicsWorld::ReattachUnder(Transform* root) {
    std::vector<Collider*> found;
    root->gameObject()->GetComponentsInChildren(found);
    for (Collider* c : found) {
        if (c->world_ != this) continue;
        EndPairs(c);
        Detach(c);
        Attach(c);
    }
}

void PhysicsWorld::AddBody(Rigidbody* rb) {
    if (rb->world_) return;
    rb->world_ = this;
    rb->layer_ = rb->gameObject()->layer();
    rb->seenLayer_ = rb->gameObject()->layerVersion();
    rb->depth_ = 0;
    for (Transform* t = rb->transform()->parent(); t; t = t->parent()) ++rb->depth_;
    auto it = std::upper_bound(bodies_.begin(), bodies_.end(), rb->depth_,
                               [](int d, const Rigidbody* b) { return d < b->depth_; });
    bodies_.insert(it, rb);
    rb->dirty_ = true;
    structureDirty_ = true;
    ReattachUnder(rb->transform());
}

void PhysicsWorld::RemoveBody(Rigidbody* rb) {
    if (rb->world_ != this) return;
    for (Joint* j : joints_)
        if (j->builtA_ == rb || j->builtB_ == rb) {
            RemoveJointConstraint(j);
            j->dirty_ = true;
        }
    if (rb->inWorld_) world_->removeRigidBody(rb->body_.get());
    rb->inWorld_ = false;
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), rb), bodies_.end());
    rb->world_ = nullptr;
    std::vector<Collider*> attached = rb->colliders_;
    for (Collider* c : attached) {
        EndPairs(c);
        RemoveOwnObject(c);
        own_.erase(std::remove(own_.begin(), own_.end(), c), own_.end());
        c->body_ = nullptr;
        c->solid_ = false;
        c->childIndex_ = -1;
    }
    rb->colliders_.clear();
    if (rb->body_) rb->body_->setCollisionShape(nullptr);
    rb->compound_.reset();
    for (Collider* c : attached) Attach(c);
    structureDirty_ = true;
}

void PhysicsWorld::BodyChanged(Rigidbody* rb) {
    if (rb->world_ != this) return;
    rb->dirty_ = true;
    structureDirty_ = true;
}

void PhysicsWorld::AddJoint(Joint* j) {
    if (j->world_) return;
    j->world_ = this;
    j->dirty_ = true;
    joints_.push_back(j);
    structureDirty_ = true;
}

void PhysicsWorld::RemoveJoint(Joint* j) {
    if (j->world_ != this) return;
    RemoveJointConstraint(j);
    j->world_ = nullptr;
    joints_.erase(std::remove(joints_.begin(), joints_.end(), j), joints_.end());
}

void PhysicsWorld::JointChanged(Joint* j) {
    if (j->world_ != this) return;
    j->dirty_ = true;
    structureDirty_ = true;
}

void PhysicsWorld::RemoveJointConstraint(Joint* j) {
    // Bodies asleep in the joint's hold must notice it is gone.
    for (Rigidbody* rb : {j->builtA_, j->builtB_})
        if (rb && rb->body_ && !rb->isKinematic_) rb->body_->activate(true);
    if (j->constraint_) world_->removeConstraint(j->constraint_.get());
    j->constraint_.reset();
    j->builtA_ = j->builtB_ = nullptr;
}

// ---------------------------------------------------------------- building Bullet objects

void PhysicsWorld::RemoveOwnObject(Collider* c) {
    if (c->object_ && c->object_->getBroadphaseHandle()) world_->removeCollisionObject(c->object_.get());
    c->object_.reset();
}

void PhysicsWorld::PlaceOwnObject(Collider* c) {
    if (!c->object_) return;
    Transform* t = c->transform();
    btTransform pose;
    if (c->IsController()) {
        pose = ToBt(ControllerCenter(static_cast<CharacterController*>(c)), Quaternion::identity());
    } else if (c->body_ && c->body_->body_) {
        // Triggers on a body ride on the body's pose.
        Rigidbody* rb = c->body_;
        const btTransform& com = rb->body_->getWorldTransform();
        btTransform objectPose(com.getRotation(), com.getOrigin() - com.getBasis() * ToBt(rb->centerOfMass_));
        pose = objectPose * ToBt(c->relPosition_, c->relRotation_);
    } else {
        pose = ToBt(t->TransformPoint(c->ShapeCenter()), t->rotation() * c->ShapeRotation());
    }
    c->object_->setWorldTransform(pose);
    c->object_->setInterpolationWorldTransform(pose);
    if (c->object_->getBroadphaseHandle()) world_->updateSingleAabb(c->object_.get());
}

void PhysicsWorld::RebuildOwnObject(Collider* c) {
    RemoveOwnObject(c);
    Transform* t = c->transform();
    Vector3 scale = t->lossyScale();
    c->shape_ = c->BuildShape(scale);
    c->builtScale_ = scale;
    c->shapeDirty_ = false;
    c->seenChange_ = t->changeCount();
    if (!c->shape_) return;
    c->object_ = std::make_unique<btCollisionObject>();
    btCollisionObject* o = c->object_.get();
    o->setCollisionShape(c->shape_.get());
    o->setUserIndex(kOwnCollider);
    o->setUserPointer(c);
    int flags = 0;
    int group = kStaticGroup, mask = kStaticMask;
    if (c->IsController() || c->body_) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        group = kKinematicGroup;
        mask = btBroadphaseProxy::AllFilter;
        o->setActivationState(DISABLE_DEACTIVATION);
    } else {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
    }
    if (c->isTrigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o->setCollisionFlags(flags);
    PlaceOwnObject(c);
    if (c->IsController() && !static_cast<CharacterController*>(c)->detectCollisions_) return;
    world_->addCollisionObject(o, group, mask);
}

void PhysicsWorld::ApplyBodyFlags(Rigidbody* rb) {
    btRigidBody* b = rb->body_.get();
    if (!b) return;
    float dt = Time::fixedDeltaTime();
    // Per-step drag 1 / (1 + drag dt) expressed as Bullet's damping per second.
    auto damping = [dt](float drag) {
        if (drag <= 0.0f) return 0.0f;
        return Mathf::Clamp(1.0f - std::pow(1.0f / (1.0f + drag * dt), 1.0f / dt), 0.0f, 1.0f);
    };
    b->setDamping(damping(rb->drag_), damping(rb->angularDrag_));
    int c = rb->constraints_;
    b->setLinearFactor(btVector3((c & RigidbodyConstraints::FreezePositionX) ? 0 : 1,
                                 (c & RigidbodyConstraints::FreezePositionY) ? 0 : 1,
                                 (c & RigidbodyConstraints::FreezePositionZ) ? 0 : 1));
    b->setAngularFactor(btVector3((c & RigidbodyConstraints::FreezeRotationX) ? 0 : 1,
                                  (c & RigidbodyConstraints::FreezeRotationY) ? 0 : 1,
                                  (c & RigidbodyConstraints::FreezeRotationZ) ? 0 : 1));
    if (rb->useGravity_) {
        b->setFlags(b->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        b->setGravity(world_->getGravity());
    } else {
        b->setFlags(b->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        b->setGravity(btVector3(0, 0, 0));
    }
    if (rb->ccdMode_ != CollisionDetectionMode::Discrete && rb->body_->getCollisionShape()) {
        btVector3 center;
        btScalar radius;
        rb->body_->getCollisionShape()->getBoundingSphere(center, radius);
        b->setCcdMotionThreshold(radius * 0.5f);
        b->setCcdSweptSphereRadius(radius * 0.4f);
    } else {
        b->setCcdMotionThreshold(0);
    }
}

void PhysicsWorld::RebuildBody(Rigidbody* rb) {
    if (rb->world_ != this) return;
    if (rb->inWorld_) world_->removeRigidBody(rb->body_.get());
    rb->inWorld_ = false;
    Transform* bt = rb->transform();
    Vector3 bodyPos = bt->position();
    Quaternion bodyRot = bt->rotation();
    Quaternion invRot = Quaternion::Inverse(bodyRot);

    // Solid shapes and their poses in the body object's frame.
    int solids = 0;
    float totalVolume = 0.0f;
    Vector3 weighted;
    for (Collider* c : rb->colliders_) {
        Transform* t = c->transform();
        Vector3 scale = t->lossyScale();
        if (c->shapeDirty_ || !c->shape_ || !SameScale(scale, c->builtScale_)) {
            if (!c->isTrigger_) {
                c->shape_ = c->BuildShape(scale);
                c->builtScale_ = scale;
                c->shapeDirty_ = false;
            }
        }
        c->relPosition_ = invRot * (t->TransformPoint(c->ShapeCenter()) - bodyPos);
        c->relRotation_ = (invRot * t->rotation() * c->ShapeRotation()).normalized();
        c->seenChange_ = t->changeCount();
        c->solid_ = !c->isTrigger_ && c->shape_ != nullptr;
        c->childIndex_ = -1;
        if (!c->solid_) continue;
        ++solids;
        btVector3 lo, hi;
        c->shape_->getAabb(btTransform::getIdentity(), lo, hi);
        btVector3 ext = hi - lo;
        float volume = std::max(ext.x() * ext.y() * ext.z(), 1e-6f);
        totalVolume += volume;
        weighted += c->relPosition_ * volume;
    }
    rb->centerOfMass_ = solids ? weighted / totalVolume : Vector3{};
    rb->builtScale_ = bt->lossyScale();

    btCollisionShape* shape = nullptr;
    Collider* single = nullptr;
    if (solids == 1) {
        for (Collider* c : rb->colliders_)
            if (c->solid_) single = c;
        if (!(single->relRotation_ == Quaternion::identity())) single = nullptr;
    }
    if (single) {
        rb->compound_.reset();
        shape = single->shape_.get();
        single->childIndex_ = 0;
    } else {
        auto compound = std::make_unique<btCompoundShape>(true, solids);
        int index = 0;
        for (Collider* c : rb->colliders_) {
            if (!c->solid_) continue;
            compound->addChildShape(ToBt(c->relPosition_ - rb->centerOfMass_, c->relRotation_), c->shape_.get());
            c->childIndex_ = index++;
        }
        rb->compound_ = std::move(compound);
        shape = rb->compound_.get();
    }

    float mass = std::max(rb->mass_, 1e-7f);
    btVector3 inertia(0, 0, 0);
    if (!rb->isKinematic_) {
        if (solids) shape->calculateLocalInertia(mass, inertia);
        else inertia = btVector3(mass, mass, mass) * 0.1f;
    }
    btTransform pose = ToBt(bodyPos + bodyRot * rb->centerOfMass_, bodyRot);
    if (!rb->body_) {
        btRigidBody::btRigidBodyConstructionInfo info(rb->isKinematic_ ? 0.0f : mass, nullptr, shape, inertia);
        info.m_startWorldTransform = pose;
        info.m_friction = 0.6f;
        rb->body_ = std::make_unique<btRigidBody>(info);
        rb->body_->setUserIndex(kBody);
        rb->body_->setUserPointer(rb);
    } else {
        rb->body_->setCollisionShape(shape);
        rb->body_->setMassProps(rb->isKinematic_ ? 0.0f : mass, inertia);
        rb->body_->setWorldTransform(pose);
        rb->body_->setInterpolationWorldTransform(pose);
    }
    btRigidBody* b = rb->body_.get();
    int flags = b->getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (rb->isKinematic_) {
        b->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        b->setLinearVelocity(btVector3(0, 0, 0));
        b->setAngularVelocity(btVector3(0, 0, 0));
        b->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        b->setCollisionFlags(flags);
        if (b->getActivationState() == DISABLE_DEACTIVATION) b->forceActivationState(ACTIVE_TAG);
        b->activate(true);
    }
    b->updateInertiaTensor();
    world_->addRigidBody(b, rb->isKinematic_ ? kKinematicGroup : kDynamicGroup, btBroadphaseProxy::AllFilter);
    rb->inWorld_ = true;
    ApplyBodyFlags(rb);
    rb->seenChange_ = bt->changeCount();
    rb->dirty_ = false;

    for (Collider* c : rb->colliders_)
        if (c->isTrigger_) RebuildOwnObject(c);
    for (Joint* j : joints_)
        if (j->builtA_ == rb || j->builtB_ == rb || j->GetComponent<Rigidbody>() == rb) j->dirty_ = true;
}

void PhysicsWorld::BodyPoseFromTransform(Rigidbody* rb, bool teleport) {
    Transform* t = rb->transform();
    Vector3 p = rb->hasMovePosition_ ? rb->movePosition_ : t->position();
    Quaternion q = rb->hasMoveRotation_ ? rb->moveRotation_ : t->rotation();
    btTransform pose = ToBt(p + q * rb->centerOfMass_, q);
    btRigidBody* b = rb->body_.get();
    b->setWorldTransform(pose);
    if (teleport) b->setInterpolationWorldTransform(pose);
    if (!rb->isKinematic_) b->activate(true);
    if (b->getBroadphaseHandle()) world_->updateSingleAabb(b);
}

// ---------------------------------------------------------------- joints

void PhysicsWorld::RebuildJoint(Joint* j) {
    RemoveJointConstraint(j);
    j->dirty_ = false;
    Rigidbody* a = j->GetComponent<Rigidbody>();
    if (!a || a->world_ != this || !a->body_) {
        Debug::LogError(Str(j->gameObject()->name(), ": joint needs a Rigidbody on its own object"));
        return;
    }
    Rigidbody* b = j->connectedBody_.Get();
    if (b && (b->world_ != this || !b->body_ || b == a)) b = nullptr;
    Vector3 axis = j->axis_.normalized();
    if (axis.sqrMagnitude() < 0.5f) axis = Vector3::right();
    Vector3 secondary = j->SecondaryAxis();
    // Frame of A: x along the twist axis, anchored in A's centre-of-mass space.
    Vector3 sa = a->transform()->lossyScale();
    Vector3 anchorA = Vector3::Scale(j->anchor_, sa) - a->centerOfMass_;
    Vector3 ortho = Vector3::ProjectOnPlane(secondary, axis).normalized();
    if (ortho.sqrMagnitude() < 0.5f) ortho = Vector3::ProjectOnPlane(Vector3::forward(), axis).normalized();
    Vector3 third = Vector3::Cross(axis, ortho);
    btMatrix3x3 basis(axis.x, ortho.x, third.x, axis.y, ortho.y, third.y, axis.z, ortho.z, third.z);
    btTransform frameA(basis, ToBt(anchorA));
    const btTransform& poseA = a->body_->getWorldTransform();
    btTransform world = poseA * frameA;
    btTransform frameB;
    btRigidBody& bodyB = b ? *b->body_ : btTypedConstraint::getFixedBody();
    btTransform poseB = b ? b->body_->getWorldTransform() : btTransform::getIdentity();
    if (j->autoConfigure_ || !b) {
        frameB = poseB.inverse() * world;
        if (b) j->connectedAnchor_ = b->transform()->InverseTransformPoint(FromBt(world.getOrigin()));
        else j->connectedAnchor_ = FromBt(world.getOrigin());
    } else {
        Vector3 sb = b->transform()->lossyScale();
        frameB.setOrigin(ToBt(Vector3::Scale(j->connectedAnchor_, sb) - b->centerOfMass_));
        frameB.setBasis(poseB.getBasis().transpose() * world.getBasis());
    }
    j->constraint_ = j->Build(*a->body_, bodyB, frameA, frameB);
    if (!j->constraint_) return;
    world_->addConstraint(j->constraint_.get(), !j->enableCollision_);
    j->builtA_ = a;
    j->builtB_ = b;
}

// ---------------------------------------------------------------- the step

void PhysicsWorld::Sync() {
    PhysicsSettings& settings = PhysicsSettings::Get();
    if (settings.version() != settingsVersion_) {
        settingsVersion_ = settings.version();
        for (Collider* c : own_) CleanPairs(c->object_.get());
        for (Rigidbody* rb : bodies_) CleanPairs(rb->body_.get());
    }
    const bool structural = structureDirty_;
    if (structureDirty_) {
        structureDirty_ = false;
        for (size_t i = 0; i < bodies_.size(); ++i)
            if (bodies_[i]->dirty_) RebuildBody(bodies_[i]);
        for (size_t i = 0; i < own_.size(); ++i) {
            Collider* c = own_[i];
            if (!c->body_ && (c->shapeDirty_ || !c->object_)) RebuildOwnObject(c);
            else if (c->body_ && c->shapeDirty_) RebuildOwnObject(c);
        }
    }
    // Layers.
    for (Collider* c : colliders_) {
        uint32_t v = c->gameObject()->layerVersion();
        if (v == c->seenLayer_) continue;
        c->seenLayer_ = v;
        c->layer_ = c->gameObject()->layer();
        EndPairs(c);
        if (c->object_) CleanPairs(c->object_.get());
        if (c->body_ && c->body_->body_) CleanPairs(c->body_->body_.get());
    }
    // Moved static colliders and controllers.
    for (Collider* c : own_) {
        if (c->body_) continue;
        Transform* t = c->transform();
        if (t->changeCount() == c->seenChange_) continue;
        c->seenChange_ = t->changeCount();
        if (!c->IsController() && !SameScale(t->lossyScale(), c->builtScale_)) RebuildOwnObject(c);
        else PlaceOwnObject(c);
    }
    // Bodies: teleports, moves, layer changes, scale changes, child colliders moved.
    for (Rigidbody* rb : bodies_) {
        uint32_t v = rb->gameObject()->layerVersion();
        if (v != rb->seenLayer_) {
            rb->seenLayer_ = v;
            rb->layer_ = rb->gameObject()->layer();
            CleanPairs(rb->body_.get());
        }
        Transform* t = rb->transform();
        bool moved = t->changeCount() != rb->seenChange_;
        bool rebuilt = false;
        if (moved) {
            bool childMoved = false;
            for (Collider* c : rb->colliders_) {
                if (c->transform() == t) {
                    if (!SameScale(t->lossyScale(), c->builtScale_) && c->solid_) childMoved = true;
                    continue;
                }
                if (c->transform()->changeCount() == c->seenChange_) continue;
                Quaternion inv = Quaternion::Inverse(t->rotation());
                Vector3 rel = inv * (c->transform()->TransformPoint(c->ShapeCenter()) - t->position());
                if (!(rel == c->relPosition_)) childMoved = true;
                c->seenChange_ = c->transform()->changeCount();
            }
            if (childMoved) {
                RebuildBody(rb);
                rebuilt = true;
            }
        }
        if (!rb->body_) continue;
        if ((moved && !rebuilt) || rb->hasMovePosition_ || rb->hasMoveRotation_) {
            bool teleport = !(rb->isKinematic_ && (rb->hasMovePosition_ || rb->hasMoveRotation_));
            BodyPoseFromTransform(rb, teleport);
            if (rb->hasMovePosition_ || rb->hasMoveRotation_) {
                const btTransform& pose = rb->body_->getWorldTransform();
                Quaternion q = FromBt(pose.getRotation());
                t->SetPositionAndRotation(FromBt(pose.getOrigin()) - q * rb->centerOfMass_, q);
            }
            rb->hasMovePosition_ = rb->hasMoveRotation_ = false;
            for (Collider* c : rb->colliders_)
                if (c->object_) PlaceOwnObject(c);
        }
        rb->seenChange_ = t->changeCount();
    }
    // Joints last: they are built from the poses just pushed.
    if (structural)
        for (Joint* j : joints_)
            if (j->dirty_) RebuildJoint(j);
}

void PhysicsWorld::Step(float dt) {
    // No step from inside a step's own callbacks (Physics::Simulate in a handler).
    if (dt <= 0.0f || locked_ || dispatchDepth_ > 0) return;
    Sync();
    for (Rigidbody* rb : bodies_) {
        if (!rb->body_ || rb->isKinematic_) continue;
        btRigidBody* b = rb->body_.get();
        rb->preVelocity_ = FromBt(b->getLinearVelocity());
        rb->preAngular_ = FromBt(b->getAngularVelocity());
    }
    locked_ = true;
    world_->stepSimulation(dt, 0, dt);
    locked_ = false;
    ++stepCount_;
    WriteBack();
    for (Joint* j : joints_) {
        if (!j->constraint_ || !j->builtA_) continue;
        Rigidbody* a = j->builtA_;
        Vector3 anchorA = a->transform()->TransformPoint(j->anchor_);
        Vector3 anchorB = j->builtB_ ? j->builtB_->transform()->TransformPoint(j->connectedAnchor_) : j->connectedAnchor_;
        j->AfterStep(anchorA, anchorB);
    }
    Gather();
    Dispatch();
}

void PhysicsWorld::WriteBack() {
    for (Rigidbody* rb : bodies_) {
        btRigidBody* b = rb->body_.get();
        if (!b || rb->isKinematic_ || !b->isActive()) continue;
        btVector3 w = b->getAngularVelocity();
        if (rb->maxAngularVelocity_ > 0 && w.length2() > rb->maxAngularVelocity_ * rb->maxAngularVelocity_)
            b->setAngularVelocity(w * (rb->maxAngularVelocity_ / w.length()));
        const btTransform& pose = b->getWorldTransform();
        Quaternion q = FromBt(pose.getRotation());
        Vector3 p = FromBt(pose.getOrigin()) - q * rb->centerOfMass_;
        rb->transform()->SetPositionAndRotation(p, q);
        for (Collider* c : rb->colliders_)
            if (c->object_) PlaceOwnObject(c);
    }
    // Our own writes are not teleports (children of written bodies moved too).
    for (Rigidbody* rb : bodies_) rb->seenChange_ = rb->transform()->changeCount();
}

// ---------------------------------------------------------------- contacts

Vector3 PhysicsWorld::PointVelocity(const Collider* c, Vector3 p) const {
    if (c->IsController()) return static_cast<const CharacterController*>(c)->velocity_;
    Rigidbody* rb = c->body_;
    if (!rb || !rb->body_) return {};
    if (rb->isKinematic_) return FromBt(rb->body_->getVelocityInLocalPoint(ToBt(p) - rb->body_->getCenterOfMassPosition()));
    Vector3 com = FromBt(rb->body_->getCenterOfMassPosition());
    return rb->preVelocity_ + Vector3::Cross(rb->preAngular_, p - com);
}

bool PhysicsWorld::Listens(Collider* c) {
    GameObject* own = c->gameObject();
    GameObject* body = c->body_ ? c->body_->gameObject() : nullptr;
    uint64_t key = (static_cast<uint64_t>(own->components().size()) << 32) |
                   (body && body != own ? body->components().size() : 0u);
    if (key == c->listenKey_) return c->listens_;
    c->listenKey_ = key;
    c->listens_ = false;
    for (GameObject* go : {own, body}) {
        if (!go) continue;
        for (const auto& comp : go->components())
            if (dynamic_cast<const Behaviour*>(comp.get())) c->listens_ = true;
    }
    return c->listens_;
}

void PhysicsWorld::AddPair(Collider* a, Collider* b, bool trigger, const RawContact* contacts, int n,
                           Vector3 relVel, Vector3 impulse, std::vector<PairEntry>& out,
                           std::vector<RawContact>& store) {
    PairEntry e;
    bool swap = a->GetInstanceID() > b->GetInstanceID();
    e.a = swap ? b : a;
    e.b = swap ? a : b;
    e.ka = e.a->GetInstanceID();
    e.kb = e.b->GetInstanceID();
    e.trigger = trigger;
    e.contactBegin = static_cast<uint32_t>(store.size());
    e.contactCount = static_cast<uint32_t>(n);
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
        bool trigger = IsTriggerObject(o0) || IsTriggerObject(o1);
        float threshold = trigger ? 0.0f : kTouchDistance;
        // Points of one manifold may belong to different child colliders.
        Collider* ca[4];
        Collider* cb[4];
        int used[4];
        int count = 0;
        for (int i = 0; i < n && i < 4; ++i) {
            const btManifoldPoint& pt = pm->getContactPoint(i);
            if (pt.getDistance() > threshold) continue;
            ca[count] = ResolveCollider(o0, pt.m_index0);
            cb[count] = ResolveCollider(o1, pt.m_index1);
            used[count] = i;
            // Pairs nobody listens to are not tracked (a listener added later gets an enter).
            if (ca[count] && cb[count] && (Listens(ca[count]) || Listens(cb[count]))) ++count;
        }
        bool done[4] = {false, false, false, false};
        for (int i = 0; i < count; ++i) {
            if (done[i]) continue;
            RawContact raw[4];
            int k = 0;
            float applied = 0.0f;
            Vector3 normalSum;
            for (int j = i; j < count; ++j) {
                if (done[j] || ca[j] != ca[i] || cb[j] != cb[i]) continue;
                done[j] = true;
                const btManifoldPoint& pt = pm->getContactPoint(used[j]);
                Vector3 pa = FromBt(pt.getPositionWorldOnA()), pb = FromBt(pt.getPositionWorldOnB());
                raw[k].point = (pa + pb) * 0.5f;
                raw[k].normal = FromBt(pt.m_normalWorldOnB);
                raw[k].separation = pt.getDistance();
                applied += pt.getAppliedImpulse();
                normalSum += raw[k].normal;
                ++k;
            }
            Vector3 rel;
            if (!trigger) rel = PointVelocity(cb[i], raw[0].point) - PointVelocity(ca[i], raw[0].point);
            AddPair(ca[i], cb[i], trigger, raw, k, rel, normalSum.normalized() * applied, cur_, contacts_);
        }
    }
    // Controller hits from Move since the last step.
    for (const PairEntry& h : moveHits_) {
        PairEntry e = h;
        e.contactBegin = static_cast<uint32_t>(contacts_.size());
        for (uint32_t i = 0; i < h.contactCount; ++i) contacts_.push_back(moveContacts_[h.contactBegin + i]);
        cur_.push_back(e);
    }
    moveHits_.clear();
    moveContacts_.clear();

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
        events_.push_back(Event{k, e.a, e.b, e.trigger, e.contactBegin, k == EventKind::Exit ? 0u : e.contactCount,
                                e.relVel, e.impulse, e.a->pairEpoch_, e.b->pairEpoch_});
    };
    while (i < prev_.size() || j < cur_.size()) {
        if (j == cur_.size() || (i < prev_.size() && key(prev_[i]) < key(cur_[j]))) {
            push(EventKind::Exit, prev_[i++]);
        } else if (i == prev_.size() || key(cur_[j]) < key(prev_[i])) {
            push(EventKind::Enter, cur_[j++]);
        } else {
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
    prev_.swap(cur_);
    prevContacts_.swap(contacts_);
}

void PhysicsWorld::Dispatch() {
    ++dispatchDepth_;
    for (size_t i = 0; i < events_.size(); ++i) {
        const Event& e = events_[i];
        Collider* a = e.a.Get();
        Collider* b = e.b.Get();
        if (!a || !b) continue;
        // Ended meanwhile by a handler (disabled, made a trigger, ignored): its exit went out then.
        if (e.kind != EventKind::Exit && (a->pairEpoch_ != e.epochA || b->pairEpoch_ != e.epochB)) continue;
        Deliver(e);
    }
    --dispatchDepth_;
}

void PhysicsWorld::EndPairs(Collider* c, const Collider* only) {
    ++c->pairEpoch_;
    if (prev_.empty()) return;
    std::vector<Event> exits;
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
    for (const Event& e : exits) Deliver(e);
}

void PhysicsWorld::Deliver(const Event& e) {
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
    GameObject* targets[2] = {receiver->gameObject(), nullptr};
    if (receiver->body_ && receiver->body_->gameObject() != targets[0]) targets[1] = receiver->body_->gameObject();
    Ref<Collider> otherRef(other);
    // One Collision per nesting level: a handler may cause deliveries of its own.
    if (collisions_.size() <= static_cast<size_t>(deliverDepth_)) collisions_.push_back(std::make_unique<Collision>());
    Collision& c = *collisions_[static_cast<size_t>(deliverDepth_)];
    if (!e.trigger) {
        c.collider_ = other;
        c.gameObject_ = other->gameObject();
        c.rigidbody_ = other->body_;
        c.transform_ = other->body_ ? other->body_->transform() : other->transform();
        c.contacts_.clear();
        float sign = receiverIsA ? 1.0f : -1.0f;
        for (uint32_t i = 0; i < e.contactCount && e.contactBegin + i < prevContacts_.size(); ++i) {
            const RawContact& rc = prevContacts_[e.contactBegin + i];
            c.contacts_.push_back(ContactPoint{rc.point, rc.normal * sign, rc.separation, receiver, other});
        }
        c.relativeVelocity_ = e.relVel * sign;
        c.impulse_ = e.impulse * sign;
    }
    ++deliverDepth_;
    for (GameObject* go : targets) {
        if (!go) continue;
        Ref<GameObject> goRef(go);
        // Objects on their way out (Destroy, engine shutdown) hear nothing more.
        if (go->IsDestroying()) continue;
        for (size_t i = 0; i < go->components().size(); ++i) {
            if (!goRef || !otherRef) break;
            Component* comp = go->components()[i].get();
            if (comp->IsDestroying()) continue;
            auto* bh = dynamic_cast<Behaviour*>(comp);
            if (!bh) continue;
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
