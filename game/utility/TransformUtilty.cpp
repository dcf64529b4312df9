/*
 * Reads and changes transforms by single coordinates. The position setters fetch the whole world
 * position, alter the requested parts and write it back in one call, while the reset works on
 * local values, so a child returns to its parent's origin.
 */
#include "game/utility/TransformUtilty.h"

#include "engine/core/Transform.h"

namespace heft {

// Returns a copied list, so a caller can reparent children while walking it; the pointers carry no
// ownership.
std::vector<Transform*> TransformUtilty::GetChildren(const Transform& transform) {
    return {transform.children().begin(), transform.children().end()};
}
float TransformUtilty::GetX(const Transform& transform) { return transform.position().x; }
float TransformUtilty::GetY(const Transform& transform) { return transform.position().y; }
float TransformUtilty::GetZ(const Transform& transform) { return transform.position().z; }

void TransformUtilty::SetPosition(Transform& transform, std::optional<float> x, std::optional<float> y,
                                  std::optional<float> z) {
    Vector3 p = transform.position();
    if (x) p.x = *x;
    if (y) p.y = *y;
    if (z) p.z = *z;
    transform.SetPosition(p);
}

void TransformUtilty::AddToZ(Transform& transform, float value) {
    Vector3 p = transform.position();
    p.z += value;
    transform.SetPosition(p);
}

void TransformUtilty::Reset(Transform& transform) {
    transform.SetLocalPosition(Vector3::zero());
    transform.SetLocalRotation(Quaternion::identity());
    transform.SetLocalScale(Vector3::one());
}

}  // namespace heft
