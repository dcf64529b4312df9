#pragma once
// A skin's preview: the character in the skin's colours, with its accessory (if any)
// under the named part of the character.
#include <string>
#include <vector>

#include "engine/data/AssetRef.h"
#include "engine/data/Prefab.h"
#include "game/economy/ShopItemDisplay.h"
#include "game/economy/SkinRecolour.h"

namespace heft {

class SkinShopItemDisplay final : public ShopItemDisplay {
public:
    static void Reflect(TypeBuilder<SkinShopItemDisplay>& t);
    AssetRef<Prefab> Character;
    std::vector<SkinRecolour> Recolours;
    AssetRef<Prefab> Accessory;
    std::string AccessoryParent;  // path below the character; empty: the character itself
    Vector3 AccessoryOffset{};

    void OnDisplayItem(ShopItem* item, ShopCameraDisplayParam& params) override;
    void CleanUp(ShopItem* item, ShopCameraDisplayParam& params) override;
    bool SwatchColour(Color& out) const override;
};

}  // namespace heft
