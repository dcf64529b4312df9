/*
 * Re-aims the object at the main camera on each update; without a camera it keeps its last
 * rotation.
 */
#include "game/ui/LookAtCameraOnUpdate.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"

namespace heft {

void LookAtCameraOnUpdate::Reflect(TypeBuilder<LookAtCameraOnUpdate>& t) {
    t.Base<Behaviour>().Field("ExtraRot", &LookAtCameraOnUpdate::ExtraRot);
}

void LookAtCameraOnUpdate::Update() {
    const Camera* cam = Camera::main();
    if (!cam) return;
    Transform* self = transform();
    self->LookAt(cam->transform()->position());
    // Must follow LookAt, which re-aims the object first, so the extra turn does not build up.
    self->Rotate(ExtraRot, Space::Self);
}

}  // namespace heft
