/*
 * Registers the one field that all preview kinds share, the camera position.
 */
#include "game/economy/ShopItemDisplay.h"

#include "engine/reflect/TypeBuilder.h"

namespace heft {

void ShopItemDisplay::Reflect(TypeBuilder<ShopItemDisplay>& t) {
    t.Base<Asset>().Field("CameraPosition", &ShopItemDisplay::CameraPosition);
}

}  // namespace heft
