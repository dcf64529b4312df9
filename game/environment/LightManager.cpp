/*
 * Publishes itself in a static on Awake and passes positions and angles on to the transform of the
 * light it refers to.
 */
#include "game/environment/LightManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Light.h"

namespace heft {

SessionStatic<Ref<LightManager>> LightManager::instance;

void LightManager::Reflect(TypeBuilder<LightManager>& t) {
    // SetPosition and SetRotation take three numbers: for code, not for scene events.
    t.Base<Behaviour>().Field("sceneLight", &LightManager::sceneLight);
}

void LightManager::Awake() { instance = this; }

// Sets an absolute position rather than a step, so repeating a call with the same numbers changes
// nothing more.
void LightManager::SetPosition(float x, float y, float z) {
    if (Light* l = sceneLight.Get()) l->transform()->SetPosition({x, y, z});
}

void LightManager::SetRotation(float x, float y, float z) {
    if (Light* l = sceneLight.Get()) l->transform()->SetEulerAngles({x, y, z});
}

}  // namespace heft
