#pragma once
// Velocity shortcuts on a rigid body.
#include "engine/physics/Rigidbody.h"

namespace heft {

struct RigidBodyUtility {
    static bool isGrounded(const Rigidbody& body) { return Mathf::Abs(body.velocity().y) < 0.1f; }
    static float YVelocity(const Rigidbody& body) { return body.velocity().y; }
    // z of the normalised velocity (0 below 1e-5 m/s).
    static float NormalizedZ(const Rigidbody& body) { return body.velocity().normalized().z; }
};

}  // namespace heft
