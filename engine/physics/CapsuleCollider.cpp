/*
 * Builds the Bullet capsule from the collider's radius, height and axis, with the scale worked
 * into the dimensions.
 */
#include "engine/physics/CapsuleCollider.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

namespace heft {

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(Vector3 scale) const {
    Vector3 s{std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)};
    float along = direction_ == 0 ? s.x : (direction_ == 2 ? s.z : s.y);
    // Caps must stay round, so the larger cross scale wins: radius 0.5 along y under scale (2, 1,
    // 3) becomes 1.5, and height 2 leaves no cylinder.
    float across = direction_ == 0 ? std::max(s.y, s.z) : (direction_ == 2 ? std::max(s.x, s.y) : std::max(s.x, s.z));
    float r = std::max(std::fabs(radius_) * across, 0.001f);
    // A height below the diameter leaves a sphere.
    float cylinder = std::max(std::fabs(height_) * along - 2.0f * r, 0.0f);
    if (direction_ == 0) return std::make_unique<btCapsuleShapeX>(r, cylinder);
    if (direction_ == 2) return std::make_unique<btCapsuleShapeZ>(r, cylinder);
    return std::make_unique<btCapsuleShape>(r, cylinder);
}

}  // namespace heft
