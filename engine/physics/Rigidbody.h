#pragma once
// A simulated body. Its colliders are those on its object and on children without a
// body of their own; bodies on child objects are independent (ragdolls). Dynamic
// bodies write their pose to the transform after each step; kinematic bodies follow
// their transform (MovePosition/MoveRotation give them a velocity for the step).
// Angular velocities are in radians per second, as the torque math expects.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/PhysicsHandle.h"

class btRigidBody;
class btCollisionShape;

namespace heft {

template <class T>
class TypeBuilder;

class Collider;
class Joint;
class PhysicsWorld;

enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

namespace RigidbodyConstraints {
enum : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
}

class Rigidbody : public Component {
public:
    static void Reflect(TypeBuilder<Rigidbody>& t);

    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return mass_; }
    void SetMass(float m);
    float drag() const { return drag_; }
    void SetDrag(float d);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float d);
    bool useGravity() const { return useGravity_; }
    void SetUseGravity(bool g);
    bool isKinematic() const { return isKinematic_; }
    void SetIsKinematic(bool k);
    bool detectCollisions() const { return detectCollisions_; }
    void SetDetectCollisions(bool d);
    int constraints() const { return constraints_; }
    void SetConstraints(int c);
    CollisionDetectionMode collisionDetectionMode() const { return ccdMode_; }
    void SetCollisionDetectionMode(CollisionDetectionMode m);

    Vector3 velocity() const;
    void SetVelocity(Vector3 v);
    Vector3 angularVelocity() const;
    void SetAngularVelocity(Vector3 w);
    float maxAngularVelocity() const { return maxAngularVelocity_; }
    void SetMaxAngularVelocity(float w) { maxAngularVelocity_ = w; }
    // The body's pose in the simulation (the transform's, between steps).
    Vector3 position() const;
    Quaternion rotation() const;
    Vector3 worldCenterOfMass() const;
    Vector3 centerOfMass() const;  // local, from the colliders
    Vector3 GetPointVelocity(Vector3 worldPoint) const;

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vector3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 position, ForceMode mode = ForceMode::Force);
    // Falls off linearly from `force` at the centre to 0 at `radius` (no fall-off when
    // radius is 0); directed from the centre, lowered by upwardsModifier, to the body.
    void AddExplosionForce(float force, Vector3 position, float radius, float upwardsModifier = 0.0f,
                           ForceMode mode = ForceMode::Force);

    // Moves the body to the pose during the next step (kinematic bodies sweep there and
    // push what is in the way; dynamic bodies are placed there).
    void MovePosition(Vector3 p);
    void MoveRotation(Quaternion q);

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    void Changed();  // mass properties or flags: applied at the next step
    void ApplyForce(Vector3 force, Vector3 relPos, bool atPoint, ForceMode mode);
    // The Bullet body (kept while disabled), or null; and the world while registered.
    btRigidBody* bulletBody() const;
    PhysicsWorld* registeredWorld() const;
    // The world took the pending move into the simulation.
    void MoveTaken() { hasMovePosition_ = hasMoveRotation_ = false; }

    float mass_ = 1.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    float maxAngularVelocity_ = 7.0f;
    bool useGravity_ = true;
    bool isKinematic_ = false;
    bool detectCollisions_ = true;
    int constraints_ = RigidbodyConstraints::None;
    CollisionDetectionMode ccdMode_ = CollisionDetectionMode::Discrete;

    // The pose asked for by MovePosition/MoveRotation until the next step takes it.
    Vector3 movePosition_;
    Quaternion moveRotation_;
    bool hasMovePosition_ = false, hasMoveRotation_ = false;

    PhysicsWorld* world_ = nullptr;  // the world holding the record
    PhysicsHandle record_;
};

}  // namespace heft
