#pragma once
// A trail's preview: the trail object in the trail's colour, circling the preview point.
#include <vector>

#include "engine/data/AssetRef.h"
#include "engine/data/Prefab.h"
#include "game/economy/ShopItemDisplay.h"
#include "game/economy/SkinRecolour.h"

namespace heft {

class TrailShopItemDisplay final : public ShopItemDisplay {
public:
    static void Reflect(TypeBuilder<TrailShopItemDisplay>& t);
    AssetRef<Prefab> Trail;  // carries its own motion (an Orbiter, a particle system)
    std::vector<SkinRecolour> Recolours;

    void OnDisplayItem(ShopItem* item, ShopCameraDisplayParam& params) override;
    void CleanUp(ShopItem* item, ShopCameraDisplayParam& params) override;
    bool SwatchColour(Color& out) const override;
};

}  // namespace heft
