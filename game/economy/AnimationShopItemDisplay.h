#pragma once
// A dodge animation's preview: the character playing the animation's state.
#include <string>

#include "engine/data/AssetRef.h"
#include "engine/data/Prefab.h"
#include "game/economy/ShopItemDisplay.h"

namespace heft {

class AnimationShopItemDisplay final : public ShopItemDisplay {
public:
    static void Reflect(TypeBuilder<AnimationShopItemDisplay>& t);
    AssetRef<Prefab> Character;
    std::string State;  // the animator state the move plays

    void OnDisplayItem(ShopItem* item, ShopCameraDisplayParam& params) override;
    void CleanUp(ShopItem* item, ShopCameraDisplayParam& params) override;
};

}  // namespace heft
