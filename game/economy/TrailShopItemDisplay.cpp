#include "game/economy/TrailShopItemDisplay.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/economy/PreviewObjects.h"

namespace heft {

void TrailShopItemDisplay::Reflect(TypeBuilder<TrailShopItemDisplay>& t) {
    t.Base<ShopItemDisplay>()
        .Field("Trail", &TrailShopItemDisplay::Trail)
        .Field("Recolours", &TrailShopItemDisplay::Recolours);
}

void TrailShopItemDisplay::OnDisplayItem(ShopItem*, ShopCameraDisplayParam& params) {
    PreviewObjects::Recolour(PreviewObjects::Place(Trail.Get(), params), Recolours);
}

void TrailShopItemDisplay::CleanUp(ShopItem*, ShopCameraDisplayParam& params) { PreviewObjects::Clear(params); }

}  // namespace heft
