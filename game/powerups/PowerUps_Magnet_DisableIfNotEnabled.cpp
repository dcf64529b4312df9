/*
 * Switches its object off at Start if the manager's ShouldDisable() says so; a later change of
 * level or remote value is not checked again.
 */
#include "game/powerups/PowerUps_Magnet_DisableIfNotEnabled.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/powerups/PowerUps_Magnet_Manager.h"

namespace heft {

void PowerUps_Magnet_DisableIfNotEnabled::Reflect(TypeBuilder<PowerUps_Magnet_DisableIfNotEnabled>& t) {
    t.Base<Behaviour>();
}

void PowerUps_Magnet_DisableIfNotEnabled::Start() {
    if (PowerUps_Magnet_Manager::ShouldDisable()) gameObject()->SetActive(false);
}

}  // namespace heft
