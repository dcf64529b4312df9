#pragma once
// Base of every collider. A collider belongs to the nearest enabled Rigidbody on its
// object or above it (several colliders under one body form a compound shape); without
// one it is static. Layer and tag come from its object; the transform's scale applies.
// Changes (enabled, isTrigger, centre, size, the object's layer) apply at the next step.
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/PhysicsHandle.h"

class btCollisionShape;
class btCollisionObject;

namespace heft {

template <class T>
class TypeBuilder;

class Rigidbody;
class PhysicsWorld;

class Collider : public Component {
public:
    static void Reflect(TypeBuilder<Collider>& t);

    Collider();
    ~Collider() override;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool enabledSelf() const override { return enabled_; }
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool value);
    // The body this collider moves with (null for static colliders).
    Rigidbody* attachedRigidbody() const;
    // World-space box around the collider.
    Bounds bounds() const;
    // The point of the collider's bounds closest to p.
    Vector3 ClosestPointOnBounds(Vector3 p) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The shape at this world scale, centred on its own origin (the centre offset is
    // applied by the caller).
    virtual std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale) const = 0;
    // Local centre and rotation of the shape on its object.
    virtual Vector3 ShapeCenter() const { return {}; }
    virtual Quaternion ShapeRotation() const { return {}; }
    virtual bool IsController() const { return false; }
    // Centre, size or the like changed: the shape is rebuilt at the next step.
    void ShapeChanged();
    // The world this collider is registered (enabled) in, or null.
    PhysicsWorld* registeredWorld() const;

private:
    // The world calls the shape hooks above and keeps the link below; everything it
    // knows about the collider lives in its record there.
    friend class PhysicsWorld;
    bool enabled_ = true;
    bool isTrigger_ = false;

    PhysicsWorld* world_ = nullptr;  // the world holding the record
    PhysicsHandle record_;
};

}  // namespace heft
