// PhysicsWorld: poses in and out. Before a step, structural changes, layers and moved
// transforms go into Bullet; after it, dynamic poses go back to their transforms.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace heft {

namespace {
// The offset is scaled but not rotated, matching the identity rotation PlaceOwnObject gives
// controllers, so the capsule stays upright however the transform turns. With center (0, 1, 0) and
// a scale of 2 it lies 2 above the position.
Vector3 ControllerCenter(const CharacterController* cc) {
    Transform* t = cc->transform();
    return t->position() + Vector3::Scale(cc->center(), t->lossyScale());
}
}  // namespace

void PhysicsWorld::Sync() {
    PhysicsSettings& settings = PhysicsSettings::Get();
    // Bullet's cached pairs were filtered under the old layer matrix, so a new version drops them
    // for own objects and bodies alike.
    if (settings.version() != settingsVersion_) {
        settingsVersion_ = settings.version();
        for (ColliderRecord* c : own_) CleanPairs(c->object.get());
        for (BodyRecord* rb : bodies_) CleanPairs(rb->body.get());
    }
    // Kept in a local because the flag is cleared before the joints get their turn. Clearing it
    // ahead of the rebuilds also leaves a change flagged during one pending for the next Sync.
    const bool structural = structureDirty_;
    if (structureDirty_) {
        structureDirty_ = false;
        for (size_t i = 0; i < bodies_.size(); ++i)
            if (bodies_[i]->dirty) RebuildBody(*bodies_[i]);
        for (size_t i = 0; i < own_.size(); ++i) {
            ColliderRecord* c = own_[i];
            if (!c->body && (c->shapeDirty || !c->object)) RebuildOwnObject(*c);
            else if (c->body && c->shapeDirty) RebuildOwnObject(*c);
        }
    }
    SyncLayers();
    SyncStatics();
    SyncBodies();
    // Joints last: they are built from the poses just pushed.
    if (structural)
        for (JointRecord* j : joints_)
            if (j->dirty) RebuildJoint(*j);
}

void PhysicsWorld::SyncLayers() {
    for (ColliderRecord* c : colliders_) {
        GameObject* go = c->go;
        uint32_t v = go->layerVersion();
        if (v == c->seenLayer) continue;
        c->seenLayer = v;
        c->layer = go->layer();
        EndPairs(c->collider);
        // A solid collider's contacts are cached under its body's object and a trigger's under its
        // own, so both are cleaned.
        if (c->object) CleanPairs(c->object.get());
        if (c->body && c->body->body) CleanPairs(c->body->body.get());
    }
}

// Moved static colliders and controllers.
void PhysicsWorld::SyncStatics() {
    for (ColliderRecord* c : own_) {
        // Attached colliders are left to SyncBodies, which places them from the body's pose.
        if (c->body) continue;
        Transform* t = c->tf;
        if (t->changeCount() == c->seenChange) continue;
        c->seenChange = t->changeCount();
        // A shape is built at one scale, so a new scale needs a new object. Controllers are only
        // placed again, their centre being worked out from the current scale.
        if (!c->controller && !SameScale(t->lossyScale(), c->builtScale)) RebuildOwnObject(*c);
        else PlaceOwnObject(*c);
    }
}

// Bodies: teleports, moves, layer changes, scale changes, child colliders moved.
void PhysicsWorld::SyncBodies() {
    // Parents come first, so a move written to a parent's transform below is already visible when
    // its child bodies are compared.
    for (BodyRecord* r : bodies_) {
        Rigidbody* rb = r->rb;
        uint32_t v = r->go->layerVersion();
        if (v != r->seenLayer) {
            r->seenLayer = v;
            r->layer = r->go->layer();
            CleanPairs(r->body.get());
        }
        Transform* t = r->tf;
        bool moved = t->changeCount() != r->seenChange;
        bool rebuilt = false;
        if (moved) {
            bool childMoved = false;
            for (ColliderRecord* c : r->colliders) {
                Transform* ct = c->tf;
                if (ct == t) {
                    // A collider on the body's own object keeps its place relative to it, so only
                    // scale matters. Triggers are left out because their separate objects are
                    // rebuilt further down.
                    if (!SameScale(t->lossyScale(), c->builtScale) && c->solid) childMoved = true;
                    continue;
                }
                if (ct->changeCount() == c->seenChange) continue;
                Quaternion inv = Quaternion::Inverse(t->rotation());
                // The shape centre in the body's unscaled frame. With no rotation, a body at (1,
                // 0, 0) and a centre at (1, 2, 0) give (0, 2, 0); moving both by 5 gives the same
                // result, so a child merely carried along causes no rebuild.
                Vector3 rel = inv * (ct->TransformPoint(c->collider->ShapeCenter()) - t->position());
                if (!(rel == c->relPosition)) childMoved = true;
                c->seenChange = ct->changeCount();
            }
            if (childMoved) {
                RebuildBody(*r);
                rebuilt = true;
            }
        }
        if (!r->body) continue;
        const bool hasMove = rb->hasMovePosition_ || rb->hasMoveRotation_;
        if ((moved && !rebuilt) || hasMove) {
            // Bullet derives a kinematic body's velocity from the gap between its interpolation
            // pose and its world pose. A requested kinematic move keeps that gap so the body can
            // push others; other pose changes close it.
            bool teleport = !(rb->isKinematic() && hasMove);
            BodyPoseFromTransform(*r, teleport);
            if (hasMove) {
                const btTransform& pose = r->body->getWorldTransform();
                Quaternion q = FromBt(pose.getRotation());
                // Takes the centre of mass back out of Bullet's pose. Unrotated, with centerOfMass
                // (0, 0.5, 0), a target of (0, 1, 0) was pushed as (0, 1.5, 0) and returns here as
                // (0, 1, 0).
                t->SetPositionAndRotation(FromBt(pose.getOrigin()) - q * r->centerOfMass, q);
            }
            rb->MoveTaken();
            // A trigger riding on the body is built at its scale: a new scale builds it anew.
            for (ColliderRecord* c : r->colliders) {
                if (!c->object) continue;
                if (moved && !SameScale(c->tf->lossyScale(), c->builtScale)) RebuildOwnObject(*c);
                else PlaceOwnObject(*c);
            }
        }
        // Read last, so that the transform write above is not taken for a teleport at the next
        // Sync.
        r->seenChange = t->changeCount();
    }
}

void PhysicsWorld::BodyPoseFromTransform(BodyRecord& r, bool teleport) {
    Rigidbody* rb = r.rb;
    Transform* t = rb->transform();
    // Position and rotation are chosen separately: with only one of them requested, the other
    // comes from the transform.
    Vector3 p = rb->hasMovePosition_ ? rb->movePosition_ : t->position();
    Quaternion q = rb->hasMoveRotation_ ? rb->moveRotation_ : t->rotation();
    btTransform pose = ToBt(p + q * r.centerOfMass, q);
    btRigidBody* b = r.body.get();
    b->setWorldTransform(pose);
    if (teleport) b->setInterpolationWorldTransform(pose);
    if (!rb->isKinematic()) b->activate(true);
    // The world refreshes bounds only for active objects, so a body moved from here must update
    // its own or the broadphase would look for it at the old place.
    if (b->getBroadphaseHandle()) world_->updateSingleAabb(b);
}

void PhysicsWorld::PlaceOwnObject(ColliderRecord& c) {
    if (!c.object) return;
    Collider* col = c.collider;
    Transform* t = col->transform();
    btTransform pose;
    if (c.controller) {
        pose = ToBt(ControllerCenter(static_cast<CharacterController*>(col)), Quaternion::identity());
    } else if (c.body && c.body->body) {
        // Triggers on a body ride on the body's pose.
        BodyRecord* rb = c.body;
        const btTransform& com = rb->body->getWorldTransform();
        // Steps back from the centre of mass to the body's origin, then applies the relative pose.
        // Unrotated, a Bullet origin of (0, 1.5, 0) with centerOfMass (0, 0.5, 0) gives (0, 1, 0),
        // and relPosition (1, 0, 0) puts the trigger at (1, 1, 0).
        btTransform objectPose(com.getRotation(), com.getOrigin() - com.getBasis() * ToBt(rb->centerOfMass));
        pose = objectPose * ToBt(c.relPosition, c.relRotation);
    } else {
        pose = ToBt(t->TransformPoint(col->ShapeCenter()), t->rotation() * col->ShapeRotation());
    }
    c.object->setWorldTransform(pose);
    c.object->setInterpolationWorldTransform(pose);
    if (c.object->getBroadphaseHandle()) world_->updateSingleAabb(c.object.get());
}

void PhysicsWorld::WriteBack() {
    for (BodyRecord* r : bodies_) {
        btRigidBody* b = r->body.get();
        Rigidbody* rb = r->rb;
        // Sleeping bodies have not moved, so their transforms are left untouched and their change
        // counts stay put.
        if (!b || rb->isKinematic() || !b->isActive()) continue;
        btVector3 w = b->getAngularVelocity();
        const float maxW = rb->maxAngularVelocity();
        // Shortens the spin without turning its axis: with a limit of 7, (0, 14, 0) becomes (0, 7,
        // 0). A limit of zero or less switches the clamp off.
        if (maxW > 0 && w.length2() > maxW * maxW) b->setAngularVelocity(w * (maxW / w.length()));
        const btTransform& pose = b->getWorldTransform();
        Quaternion q = FromBt(pose.getRotation());
        Vector3 p = FromBt(pose.getOrigin()) - q * r->centerOfMass;
        r->tf->SetPositionAndRotation(p, q);
        for (ColliderRecord* c : r->colliders)
            if (c->object) PlaceOwnObject(*c);
    }
    // Our own writes are not teleports (children of written bodies moved too).
    for (BodyRecord* r : bodies_) r->seenChange = r->tf->changeCount();
}

// Must run after WriteBack, because the anchors are computed from the transforms it has just
// written. Without a second body, connectedAnchor is already a world point and is passed on as it
// is.
void PhysicsWorld::AfterStepJoints() {
    for (JointRecord* r : joints_) {
        if (!r->constraint || !r->builtA) continue;
        Joint* j = r->joint;
        Vector3 anchorA = r->builtA->rb->transform()->TransformPoint(j->anchor());
        Vector3 anchorB =
            r->builtB ? r->builtB->rb->transform()->TransformPoint(j->connectedAnchor()) : j->connectedAnchor();
        j->AfterStep(anchorA, anchorB);
    }
}

}  // namespace heft
