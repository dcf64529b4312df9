#pragma once
// What a contact handler receives. A Collision describes the other side of one pair as
// seen from the receiving object; it is valid only during the call.
#include <vector>

#include "engine/math/Vector3.h"

namespace heft {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct ContactPoint {
    Vector3 point;
    Vector3 normal;  // points from the other collider towards the receiver
    float separation = 0.0f;  // negative when the shapes overlap
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

class Collision {
public:
    GameObject* gameObject() const { return gameObject_; }
    Collider* collider() const { return collider_; }
    Rigidbody* rigidbody() const { return rigidbody_; }
    Transform* transform() const { return transform_; }
    const std::vector<ContactPoint>& contacts() const { return contacts_; }
    int contactCount() const { return static_cast<int>(contacts_.size()); }
    ContactPoint GetContact(int i) const { return contacts_[static_cast<size_t>(i)]; }
    // Velocity of the other body relative to the receiver at the first contact point,
    // taken before the solver separated them (what impact thresholds test).
    Vector3 relativeVelocity() const { return relativeVelocity_; }
    // Total impulse the solver applied to the receiver for this pair in this step.
    Vector3 impulse() const { return impulse_; }

private:
    friend class PhysicsWorld;
    GameObject* gameObject_ = nullptr;
    Collider* collider_ = nullptr;
    Rigidbody* rigidbody_ = nullptr;
    Transform* transform_ = nullptr;
    std::vector<ContactPoint> contacts_;
    Vector3 relativeVelocity_;
    Vector3 impulse_;
};

}  // namespace heft
