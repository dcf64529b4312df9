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
    Rigidbody* attachedRigidbody() const { return body_; }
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

private:
    friend class PhysicsWorld;
    friend class CharacterController;
    bool enabled_ = true;
    bool isTrigger_ = false;

    // World bookkeeping (owned by PhysicsWorld while registered).
    PhysicsWorld* world_ = nullptr;
    Rigidbody* body_ = nullptr;
    std::unique_ptr<btCollisionShape> shape_;
    std::unique_ptr<btCollisionObject> object_;  // own object: static, trigger on a body, controller
    Vector3 builtScale_{0, 0, 0};
    Vector3 relPosition_;          // shape pose relative to the body's object (unscaled frame)
    Quaternion relRotation_;
    uint32_t seenChange_ = 0xFFFFFFFFu;
    uint32_t seenLayer_ = 0xFFFFFFFFu;
    int layer_ = 0;
    int childIndex_ = -1;  // in the body's compound, or -1
    uint32_t pairEpoch_ = 0;  // bumped when its pairs are ended early
    // Whether a behaviour would hear this collider's contacts, cached by component counts.
    uint64_t listenKey_ = ~0ull;
    bool listens_ = false;
    bool shapeDirty_ = true;
    bool solid_ = false;  // part of its body's compound
};

}  // namespace heft
