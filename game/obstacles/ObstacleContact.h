#pragma once
// A solid contact handed to designer-wired lists (OnCollision of a size gate): the
// engine's Collision lives only during the contact call and is not an object, so a gate
// copies what receivers read into one ObstacleContact it owns and passes that on.
// Valid during the list's call; the gate reuses it for its next contact.
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace heft {

class Collider;
class Collision;
class GameObject;

class ObstacleContact final : public Object {
public:
    Ref<Collider> collider;
    Ref<GameObject> gameObject;
    bool hasPoint = false;
    Vector3 point;  // the first contact point
    Vector3 relativeVelocity;

    void Set(const Collision& collision);
    // The first contact point, or `fallback` when the contact had none.
    Vector3 PointOr(Vector3 fallback) const { return hasPoint ? point : fallback; }
};

}  // namespace heft
