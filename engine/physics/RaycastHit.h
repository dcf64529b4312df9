#pragma once
// Result of a ray or shape cast.
#include "engine/math/Vector3.h"

namespace heft {

class Collider;
class Rigidbody;
class Transform;

// Whether a query sees trigger colliders; UseGlobal follows Physics::queriesHitTriggers().
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;  // along the cast, from the origin (the centre, for sphere casts)
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;  // the collider's attached body, if any
    Transform* transform = nullptr;  // the body's transform, else the collider's
    int triangleIndex = -1;
};

}  // namespace heft
