/*
 * Keeps a car body on the road with two downward rays. The first gives the road point and normal,
 * the second a point ahead that sets the heading; from these Step builds a target rotation and
 * damps the body towards it. The smoothing state belongs to the caller and must be passed back in
 * every frame.
 */
#include "game/setpieces/ArcadeCarGlue.h"

#include "engine/core/Transform.h"
#include "engine/math/QuaternionExtensions.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"

namespace heft {

namespace {
bool CastDown(const Transform* origin, const Transform* car, int layer, RaycastHit& hit) {
    if (!origin) return false;
    // Down follows the car's own tilt, not the world's, so the ray still meets a banked road.
    const Vector3 down = car ? -car->up() : -origin->up();
    return Physics::Raycast(origin->position(), down, hit, ArcadeCarGlue::RayLength, layer,
                            QueryTriggerInteraction::Ignore);
}
}  // namespace

bool ArcadeCarGlue::RoadUnder(Vector3& at) const {
    RaycastHit hit;
    if (!CastDown(raycastOrigin, car, roadLayer, hit)) return false;
    at = hit.point;
    return true;
}

bool ArcadeCarGlue::Step(Vector3& vel, Quaternion& deriv, float positionSmoothTime, float rotationSmoothTime,
                         float dt) const {
    if (!car) return false;
    RaycastHit hit;
    const bool onRoad = CastDown(raycastOrigin, car, roadLayer, hit);
    if (onRoad) {
        car->SetPosition(Vector3::SmoothDamp(car->position(), hit.point, vel, positionSmoothTime, dt));
        if (carForward) carForward->SetPosition(hit.point);
    }
    RaycastHit ahead;
    // The marker already stands on the road point, so the heading runs from there to the point
    // ahead. Points closer than 0.1 mm give no usable direction, and the last heading stays.
    if (carForward && CastDown(ghostRaycastOrigin, car, roadLayer, ahead) &&
        (ahead.point - carForward->position()).sqrMagnitude() > 1e-8f)
        carForward->LookAt(ahead.point);
    const Vector3 forward = carForward ? carForward->forward() : car->forward();
    const Vector3 up = onRoad ? hit.normal : car->up();
    const Quaternion target = Quaternion::LookRotation(forward, up);
    car->SetRotation(QuaternionExtensions::SmoothDamp(car->rotation(), target, deriv, rotationSmoothTime, dt));
    // The cubes take the undamped target, ahead of the smoothed body.
    if (cube) cube->SetRotation(target);
    if (ghostCube) ghostCube->SetRotation(target);
    return onRoad;
}

}  // namespace heft
