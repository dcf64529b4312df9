/*
 * Copies what receivers need out of a live Collision, resetting the point when there is none so
 * that a reused object does not keep the previous contact's.
 */
#include "game/obstacles/ObstacleContact.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"

namespace heft {

void ObstacleContact::Set(const Collision& c) {
    collider = c.collider();
    gameObject = c.gameObject();
    hasPoint = c.contactCount() > 0;
    point = hasPoint ? c.contacts()[0].point : Vector3{};
    relativeVelocity = c.relativeVelocity();
}

}  // namespace heft
