// PhysicsWorld: which body a collider belongs to, and building Bullet's bodies, shapes,
// collider objects and joint constraints from the components.
#include <algorithm>
#include <cmath>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace heft {

namespace {
// Static objects leave their own group out of the mask, so the broadphase makes no pair of two
// statics. The other objects here are added with AllFilter as their mask.
constexpr int kStaticGroup = btBroadphaseProxy::StaticFilter;
constexpr int kStaticMask = btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter;
constexpr int kKinematicGroup = btBroadphaseProxy::KinematicFilter;
constexpr int kDynamicGroup = btBroadphaseProxy::DefaultFilter;
}  // namespace

// ---------------------------------------------------------------- colliders and their bodies

void PhysicsWorld::Attach(ColliderRecord& c) {
    // Walks from the collider's own transform up to the root and takes the nearest Rigidbody that
    // has a live record. A controller skips the search and so has no body. body, solid and
    // childIndex start empty here because RebuildBody fills the last two in when it next runs.
    c.body = nullptr;
    c.solid = false;
    c.childIndex = -1;
    c.shapeDirty = true;
    if (!c.controller) {
        for (Transform* t = c.collider->transform(); t; t = t->parent()) {
            if (BodyRecord* rb = LiveRecord(t->gameObject()->GetComponent<Rigidbody>())) {
                c.body = rb;
                break;
            }
        }
    }
    if (c.body) {
        c.body->colliders.push_back(&c);
        c.body->dirty = true;
        // A body's trigger is in both lists: the body's, so that it moves and is rebuilt with it,
        // and own_, because it needs a collision object of its own. A solid collider of a body has
        // none, as its shape goes into the body.
        if (c.collider->isTrigger()) own_.push_back(&c);
    } else {
        own_.push_back(&c);
    }
    structureDirty_ = true;
}

// Undoes Attach. The record leaves the body's list before RebuildBody runs, so the new shape is
// built without it, and c.solid is cleared only afterwards because it decides whether that rebuild
// is needed at all.
void PhysicsWorld::Detach(ColliderRecord& c) {
    RemoveOwnObject(c);
    own_.erase(std::remove(own_.begin(), own_.end(), &c), own_.end());
    if (BodyRecord* rb = c.body) {
        rb->colliders.erase(std::remove(rb->colliders.begin(), rb->colliders.end(), &c), rb->colliders.end());
        rb->dirty = true;
        structureDirty_ = true;
        // The compound must not keep pointing at this collider's shape.
        if (c.solid) RebuildBody(*rb);
    }
    c.body = nullptr;
    c.solid = false;
    c.childIndex = -1;
}

void PhysicsWorld::ReattachUnder(Transform* root) {
    // The kept list is taken for this call: a nested call finds none and makes its own.
    std::vector<Collider*> found = std::move(reattachList_);
    // Moving from the member leaves the buffer's contents behind, so it is emptied before it is
    // filled again.
    found.clear();
    root->gameObject()->GetComponentsInChildren(found);
    for (Collider* c : found) {
        ColliderRecord* r = LiveRecord(c);
        if (!r) continue;
        // Exits go out first, while the record still has its old body, so DeliverTo can still
        // reach the handlers on that body's object.
        EndPairs(c);
        Detach(*r);
        Attach(*r);
    }
    // Keeps whichever buffer is larger, since a nested call may have put its own back meanwhile.
    if (found.capacity() > reattachList_.capacity()) reattachList_ = std::move(found);
}

// ---------------------------------------------------------------- collider objects

void PhysicsWorld::RemoveOwnObject(ColliderRecord& c) {
    // An object without a broadphase handle was not added to the world, as with a controller whose
    // detectCollisions is off. One that was added must leave the world before it is freed, because
    // Bullet holds a raw pointer to it.
    if (c.object && c.object->getBroadphaseHandle()) world_->removeCollisionObject(c.object.get());
    c.object.reset();
}

// Makes the separate collision object used by body-less colliders, controllers and triggers. The
// old object goes first because it points at the shape replaced below.
void PhysicsWorld::RebuildOwnObject(ColliderRecord& c) {
    RemoveOwnObject(c);
    Collider* col = c.collider;
    Transform* t = col->transform();
    Vector3 scale = t->lossyScale();
    c.shape = col->BuildShape(scale);
    c.builtScale = scale;
    c.shapeDirty = false;
    c.seenChange = t->changeCount();
    // With no shape the record stays without an object, and shapeDirty is already cleared, so
    // c.object has to be tested before use.
    if (!c.shape) return;
    c.object = std::make_unique<btCollisionObject>();
    btCollisionObject* o = c.object.get();
    o->setCollisionShape(c.shape.get());
    // The index says what type the user pointer has. Info, ResolveRecord and StillThisPass cast by
    // it, so the two must be set as a pair.
    o->setUserIndex(kOwnColliderObject);
    o->setUserPointer(&c);
    int flags = 0;
    int group = kStaticGroup, mask = kStaticMask;
    // Controllers and triggers on a body move by being placed, so they are kinematic and kept
    // awake. Their mask takes in statics, which lets a moving trigger meet a wall.
    if (c.controller || c.body) {
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        group = kKinematicGroup;
        mask = btBroadphaseProxy::AllFilter;
        o->setActivationState(DISABLE_DEACTIVATION);
    } else {
        flags |= btCollisionObject::CF_STATIC_OBJECT;
        // As Bullet does for static bodies: a solid static never counts as active, so
        // sleeping bodies resting on it run no narrowphase, and its bounds are not
        // refreshed every step (PlaceOwnObject refreshes them when it moves).
        if (!col->isTrigger()) o->setActivationState(ISLAND_SLEEPING);
    }
    if (col->isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    o->setCollisionFlags(flags);
    // Placed before it is added, since Bullet computes the broadphase bounds from the transform at
    // the moment of adding.
    PlaceOwnObject(c);
    if (c.controller && !static_cast<CharacterController*>(col)->detectCollisions()) return;
    world_->addCollisionObject(o, group, mask);
}

// ---------------------------------------------------------------- bodies

void PhysicsWorld::ApplyBodyFlags(Rigidbody* rb) {
    if (BodyRecord* r = LiveRecord(rb)) ApplyBodyFlags(*r);
}

// Copies the Rigidbody's settings to Bullet. RebuildBody calls it after adding the body to the
// world, because addRigidBody sets gravity itself and the CCD radii depend on the new shape.
void PhysicsWorld::ApplyBodyFlags(BodyRecord& r) {
    btRigidBody* b = r.body.get();
    if (!b) return;
    const Rigidbody* rb = r.rb;
    float dt = Time::fixedDeltaTime();
    // Per-step drag 1 / (1 + drag dt) expressed as Bullet's damping per second.
    auto damping = [dt](float drag) {
        if (drag <= 0.0f) return 0.0f;
        // Bullet multiplies velocity by (1 - damping)^dt each step, so this solves for the damping
        // that gives 1 / (1 + drag dt). With drag 1 and dt 0.02 a step keeps 1 / 1.02 = 0.980,
        // over a second 0.980^50 = 0.372, so damping is about 0.628.
        return Mathf::Clamp(1.0f - std::pow(1.0f / (1.0f + drag * dt), 1.0f / dt), 0.0f, 1.0f);
    };
    b->setDamping(damping(rb->drag()), damping(rb->angularDrag()));
    int c = rb->constraints();
    b->setLinearFactor(btVector3((c & RigidbodyConstraints::FreezePositionX) ? 0 : 1,
                                 (c & RigidbodyConstraints::FreezePositionY) ? 0 : 1,
                                 (c & RigidbodyConstraints::FreezePositionZ) ? 0 : 1));
    b->setAngularFactor(btVector3((c & RigidbodyConstraints::FreezeRotationX) ? 0 : 1,
                                  (c & RigidbodyConstraints::FreezeRotationY) ? 0 : 1,
                                  (c & RigidbodyConstraints::FreezeRotationZ) ? 0 : 1));
    if (rb->useGravity()) {
        // The flag and the value go together: without the flag, Bullet hands the world's gravity
        // to the body again when it is added or when world gravity changes.
        b->setFlags(b->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        b->setGravity(world_->getGravity());
    } else {
        b->setFlags(b->getFlags() | BT_DISABLE_WORLD_GRAVITY);
        b->setGravity(btVector3(0, 0, 0));
    }
    if (rb->collisionDetectionMode() != CollisionDetectionMode::Discrete && b->getCollisionShape()) {
        btVector3 center;
        btScalar radius;
        b->getCollisionShape()->getBoundingSphere(center, radius);
        // Bullet sweeps a sphere only when the body moves further than the threshold in one step.
        // A bounding radius of 0.5 gives a threshold of 0.25 and a sphere of 0.2. A threshold of 0
        // turns the sweep off.
        b->setCcdMotionThreshold(radius * 0.5f);
        b->setCcdSweptSphereRadius(radius * 0.4f);
    } else {
        b->setCcdMotionThreshold(0);
    }
}

void PhysicsWorld::RebuildBody(BodyRecord& r) {
    if (!r.registered) return;
    Rigidbody* rb = r.rb;
    // The body is out of the world while its shape, mass and flags change, because the broadphase
    // proxy and its group are fixed when it is added.
    if (r.inWorld) world_->removeRigidBody(r.body.get());
    r.inWorld = false;
    Transform* bt = rb->transform();
    Vector3 bodyPos = bt->position();
    Quaternion bodyRot = bt->rotation();
    Quaternion invRot = Quaternion::Inverse(bodyRot);

    // Solid shapes and their poses in the body object's frame.
    int solids = 0;
    float totalVolume = 0.0f;
    Vector3 weighted;
    for (ColliderRecord* c : r.colliders) {
        Collider* col = c->collider;
        Transform* t = col->transform();
        Vector3 scale = t->lossyScale();
        if (c->shapeDirty || !c->shape || !SameScale(scale, c->builtScale)) {
            // A trigger's shape is left alone here, since RebuildOwnObject builds it at the end.
            if (!col->isTrigger()) {
                c->shape = col->BuildShape(scale);
                c->builtScale = scale;
                c->shapeDirty = false;
            }
        }
        // The pose is relative to the body's position and rotation but not its scale, which is
        // already built into the shape.
        c->relPosition = invRot * (t->TransformPoint(col->ShapeCenter()) - bodyPos);
        c->relRotation = (invRot * t->rotation() * col->ShapeRotation()).normalized();
        c->seenChange = t->changeCount();
        c->solid = !col->isTrigger() && c->shape != nullptr;
        c->childIndex = -1;
        if (!c->solid) continue;
        ++solids;
        btVector3 lo, hi;
        c->shape->getAabb(btTransform::getIdentity(), lo, hi);
        btVector3 ext = hi - lo;
        // The bounding box volume stands in for mass when the centre is averaged. The floor keeps
        // a flat shape from making totalVolume zero. Volumes 1 at x = 0 and 3 at x = 4 put the
        // centre at 12 / 4 = 3.
        float volume = std::max(ext.x() * ext.y() * ext.z(), 1e-6f);
        totalVolume += volume;
        weighted += c->relPosition * volume;
    }
    r.centerOfMass = solids ? weighted / totalVolume : Vector3{};
    r.builtScale = bt->lossyScale();

    btCollisionShape* shape = nullptr;
    ColliderRecord* single = nullptr;
    if (solids == 1) {
        for (ColliderRecord* c : r.colliders)
            if (c->solid) single = c;
        // A lone solid can be the body's shape without a compound: the centre of mass is then its
        // own relPosition, so its offset is zero. A rotation has nowhere to go without a compound,
        // so only an unrotated shape qualifies.
        if (!(single->relRotation == Quaternion::identity())) single = nullptr;
    }
    if (single) {
        r.compound.reset();
        shape = single->shape.get();
        single->childIndex = 0;
    } else {
        auto compound = std::make_unique<btCompoundShape>(true, solids);
        int index = 0;
        for (ColliderRecord* c : r.colliders) {
            if (!c->solid) continue;
            // Bullet takes a body's origin as its centre of mass, so children are shifted by it,
            // and the pose below adds it back. The childIndex counts solids only, to match the
            // index Bullet reports in contacts.
            compound->addChildShape(ToBt(c->relPosition - r.centerOfMass, c->relRotation), c->shape.get());
            c->childIndex = index++;
        }
        // The previous compound is freed here while an existing body still points at it, so
        // nothing may use the body's shape until setCollisionShape below.
        r.compound = std::move(compound);
        shape = r.compound.get();
    }

    const bool kinematic = rb->isKinematic();
    // Bullet reads a mass of 0 as immovable, so a dynamic body gets a tiny one at least. Kinematic
    // bodies pass 0 on purpose.
    float mass = std::max(rb->mass(), 1e-7f);
    btVector3 inertia(0, 0, 0);
    if (!kinematic) {
        if (solids) shape->calculateLocalInertia(mass, inertia);
        else inertia = btVector3(mass, mass, mass) * 0.1f;
    }
    btTransform pose = ToBt(bodyPos + bodyRot * r.centerOfMass, bodyRot);
    if (!r.body) {
        btRigidBody::btRigidBodyConstructionInfo info(kinematic ? 0.0f : mass, nullptr, shape, inertia);
        info.m_startWorldTransform = pose;
        info.m_friction = 0.6f;
        r.body = std::make_unique<btRigidBody>(info);
        r.body->setUserIndex(kBodyObject);
        r.body->setUserPointer(&r);
    } else {
        r.body->setCollisionShape(shape);
        r.body->setMassProps(kinematic ? 0.0f : mass, inertia);
        r.body->setWorldTransform(pose);
        // Bullet derives a kinematic body's velocity from the difference between this transform
        // and the current one, so leaving the old pose here would turn a rebuild into a burst of
        // speed.
        r.body->setInterpolationWorldTransform(pose);
    }
    btRigidBody* b = r.body.get();
    // Bullet marks a body of zero mass as static, so that flag is cleared before the kinematic one
    // is set.
    int flags = b->getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
    if (kinematic) {
        b->setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        b->setLinearVelocity(btVector3(0, 0, 0));
        b->setAngularVelocity(btVector3(0, 0, 0));
        b->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        b->setCollisionFlags(flags);
        // Only forceActivationState gets a body out of DISABLE_DEACTIVATION; the plain setter
        // ignores the request.
        if (b->getActivationState() == DISABLE_DEACTIVATION) b->forceActivationState(ACTIVE_TAG);
        b->activate(true);
    }
    // The world-space inertia depends on rotation, and setWorldTransform does not refresh it.
    b->updateInertiaTensor();
    world_->addRigidBody(b, kinematic ? kKinematicGroup : kDynamicGroup, btBroadphaseProxy::AllFilter);
    r.inWorld = true;
    ApplyBodyFlags(r);
    r.seenChange = bt->changeCount();
    r.dirty = false;

    // Joint frames are measured from the centre of mass, which may have moved, so joints touching
    // this body are marked for rebuilding. The last test also finds joints on this object that
    // have no constraint yet.
    for (ColliderRecord* c : r.colliders)
        if (c->collider->isTrigger()) RebuildOwnObject(*c);
    for (JointRecord* j : joints_)
        if (j->builtA == &r || j->builtB == &r || j->joint->GetComponent<Rigidbody>() == rb) j->dirty = true;
}

// ---------------------------------------------------------------- joints

void PhysicsWorld::RemoveJointConstraint(JointRecord& j) {
    // Bodies asleep in the joint's hold must notice it is gone.
    for (BodyRecord* rb : {j.builtA, j.builtB})
        if (rb && rb->body && !rb->rb->isKinematic()) rb->body->activate(true);
    // The constraint leaves the world before it is freed, as the world keeps a raw pointer to it.
    if (j.constraint) world_->removeConstraint(j.constraint.get());
    j.constraint.reset();
    j.builtA = j.builtB = nullptr;
}

void PhysicsWorld::RebuildJoint(JointRecord& r) {
    RemoveJointConstraint(r);
    // Cleared ahead of the early returns, so a joint that cannot be built is not left marked
    // dirty.
    r.dirty = false;
    Joint* j = r.joint;
    BodyRecord* a = LiveRecord(j->GetComponent<Rigidbody>());
    if (!a || !a->body) {
        Debug::LogError(Str(j->gameObject()->name(), ": joint needs a Rigidbody on its own object"));
        return;
    }
    BodyRecord* b = LiveRecord(j->connectedBody());
    // Without a usable second body, or when connected to itself, the joint is fixed to the world.
    if (b && (!b->body || b == a)) b = nullptr;
    Vector3 axis = j->axis().normalized();
    if (axis.sqrMagnitude() < 0.5f) axis = Vector3::right();
    Vector3 secondary = j->SecondaryAxis();
    // Frame of A: x along the twist axis, anchored in A's centre-of-mass space.
    Vector3 sa = a->rb->transform()->lossyScale();
    // Bullet's body frame has no scale, so the anchor is scaled first. An anchor at x = 0.5 with
    // scale 2 and centre of mass at 0.25 ends at 0.75.
    Vector3 anchorA = Vector3::Scale(j->anchor(), sa) - a->centerOfMass;
    Vector3 ortho = Vector3::ProjectOnPlane(secondary, axis).normalized();
    if (ortho.sqrMagnitude() < 0.5f) ortho = Vector3::ProjectOnPlane(Vector3::forward(), axis).normalized();
    Vector3 third = Vector3::Cross(axis, ortho);
    // The constructor takes rows, so the three axes are written as columns. The cross product
    // makes the basis right-handed.
    btMatrix3x3 basis(axis.x, ortho.x, third.x, axis.y, ortho.y, third.y, axis.z, ortho.z, third.z);
    btTransform frameA(basis, ToBt(anchorA));
    const btTransform& poseA = a->body->getWorldTransform();
    btTransform world = poseA * frameA;
    btTransform frameB;
    btRigidBody& bodyB = b ? *b->body : btTypedConstraint::getFixedBody();
    btTransform poseB = b ? b->body->getWorldTransform() : btTransform::getIdentity();
    if (j->autoConfigureConnectedAnchor() || !b) {
        // Chosen so that both frames coincide in the world now, which means the joint starts with
        // no error to correct. The anchor found this way is handed back to the joint.
        frameB = poseB.inverse() * world;
        if (b) j->ConfiguredConnectedAnchor(b->rb->transform()->InverseTransformPoint(FromBt(world.getOrigin())));
        else j->ConfiguredConnectedAnchor(FromBt(world.getOrigin()));
    } else {
        Vector3 sb = b->rb->transform()->lossyScale();
        frameB.setOrigin(ToBt(Vector3::Scale(j->connectedAnchor(), sb) - b->centerOfMass));
        // The orientation still comes from A's frame, so the present relative rotation is the
        // joint's zero. Only the anchor positions may start apart. The transpose of a rotation is
        // its inverse.
        frameB.setBasis(poseB.getBasis().transpose() * world.getBasis());
    }
    r.constraint = j->Build(*a->body, bodyB, frameA, frameB);
    if (!r.constraint) return;
    // Bullet's second argument disables collision between the linked bodies, hence the negation.
    world_->addConstraint(r.constraint.get(), !j->enableCollision());
    r.builtA = a;
    r.builtB = b;
}

}  // namespace heft
