#pragma once
// Base of the joints: ties the Rigidbody on this object to connectedBody (or to the
// world when that is null or destroyed). Anchors are in each body's local space. The
// constraint is rebuilt at the next step after any change, so a joint may be
// reconnected to another body at run time.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsHandle.h"

class btTypedConstraint;
class btRigidBody;
class btTransform;

namespace heft {

template <class T>
class TypeBuilder;

class Rigidbody;
class PhysicsWorld;

class Joint : public Component {
public:
    static void Reflect(TypeBuilder<Joint>& t);

    Joint();
    ~Joint() override;

    Rigidbody* connectedBody() const { return connectedBody_.Get(); }
    void SetConnectedBody(Rigidbody* body);
    Vector3 anchor() const { return anchor_; }
    void SetAnchor(Vector3 a) { anchor_ = a; Changed(); }
    Vector3 connectedAnchor() const { return connectedAnchor_; }
    void SetConnectedAnchor(Vector3 a) { connectedAnchor_ = a; Changed(); }
    // On: connectedAnchor is computed from the poses when the constraint is built.
    bool autoConfigureConnectedAnchor() const { return autoConfigure_; }
    void SetAutoConfigureConnectedAnchor(bool v) { autoConfigure_ = v; Changed(); }
    Vector3 axis() const { return axis_; }
    void SetAxis(Vector3 a) { axis_ = a; Changed(); }
    bool enableCollision() const { return enableCollision_; }
    void SetEnableCollision(bool v) { enableCollision_ = v; Changed(); }

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Builds the constraint between the frames (in each body's centre-of-mass space).
    // bodyB is Bullet's fixed body when the joint holds to the world.
    virtual std::unique_ptr<btTypedConstraint> Build(btRigidBody& bodyA, btRigidBody& bodyB, const btTransform& frameA,
                                                     const btTransform& frameB) = 0;
    // After each step, with the anchor's world positions on both sides (projection).
    virtual void AfterStep(Vector3 /*anchorA*/, Vector3 /*anchorB*/) {}
    void Changed();
    // The frame's second axis (the swing axis of a character joint).
    virtual Vector3 SecondaryAxis() const { return Vector3::up(); }
    Vector3 axis_{1, 0, 0};

private:
    // The world calls the build hooks above and keeps the link below.
    friend class PhysicsWorld;
    // Auto-configured from the poses when the constraint is built (no rebuild).
    void ConfiguredConnectedAnchor(Vector3 a) { connectedAnchor_ = a; }
    Ref<Rigidbody> connectedBody_;
    Vector3 anchor_;
    Vector3 connectedAnchor_;
    bool autoConfigure_ = true;
    bool enableCollision_ = false;

    PhysicsWorld* world_ = nullptr;  // the world holding the record
    PhysicsHandle record_;
};

}  // namespace heft
