#include "engine/physics/BoxCollider.h"

#include <btBulletDynamicsCommon.h>

#include <cmath>

#include "engine/physics/BulletConvert.h"

namespace heft {

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(Vector3 scale) const {
    Vector3 half{std::fabs(size_.x * scale.x) * 0.5f, std::fabs(size_.y * scale.y) * 0.5f,
                 std::fabs(size_.z * scale.z) * 0.5f};
    // Bullet keeps the margin inside the box; a flat box still needs room for it.
    half = Vector3::Max(half, {0.005f, 0.005f, 0.005f});
    auto shape = std::make_unique<btBoxShape>(ToBt(half));
    float minHalf = std::min(half.x, std::min(half.y, half.z));
    if (minHalf < 0.04f) shape->setMargin(minHalf * 0.5f);
    return shape;
}

}  // namespace heft
