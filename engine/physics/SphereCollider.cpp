/*
 * Builds a Bullet sphere from a collider's radius and scale.
 */
#include "engine/physics/SphereCollider.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

namespace heft {

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(Vector3 scale) const {
    // Scale (1, -3, 2) gives 3, keeping the sphere round.
    float s = std::max(std::fabs(scale.x), std::max(std::fabs(scale.y), std::fabs(scale.z)));
    return std::make_unique<btSphereShape>(std::max(std::fabs(radius_) * s, 0.001f));
}

}  // namespace heft
