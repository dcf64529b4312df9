/*
 * Runs physics ray casts with a stored length and layer mask, from an origin and direction, a ray,
 * or the pointer seen through the main camera.
 */
#include "game/player/Raycaster.h"

#include "engine/input/Input.h"
#include "engine/math/Ray.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"

namespace heft {

void Raycaster::Reflect(TypeBuilder<Raycaster>& t) {
    t.Field("layerMask", &Raycaster::layerMask).Field("distance", &Raycaster::distance);
}

bool Raycaster::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit) const {
    return Physics::Raycast(origin, direction, hit, distance, layerMask);
}

bool Raycaster::Raycast(const Ray& ray, RaycastHit& hit) const { return Physics::Raycast(ray, hit, distance, layerMask); }

bool Raycaster::Raycast(RaycastHit& hit) const {
    Camera* cam = Camera::main();
    // hit is left as the caller passed it.
    if (!cam) return false;
    // Goes through the ray overload, so distance and layerMask apply here too.
    return Raycast(cam->ScreenPointToRay(Input::mousePosition()), hit);
}

}  // namespace heft
