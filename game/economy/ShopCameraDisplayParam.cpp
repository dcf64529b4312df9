/*
 * Registers the preview's camera, placement point and scene objects, so ShopCamera can expose them
 * together as its displayParams field.
 */
#include "game/economy/ShopCameraDisplayParam.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace heft {

void ShopCameraDisplayParam::Reflect(TypeBuilder<ShopCameraDisplayParam>& t) {
    t.Field("Camera", &ShopCameraDisplayParam::Camera)
        .Field("PlayerPoint", &ShopCameraDisplayParam::PlayerPoint)
        .Field("Objects", &ShopCameraDisplayParam::Objects);
}

}  // namespace heft
