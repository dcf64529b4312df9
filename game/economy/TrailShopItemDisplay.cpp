/*
 * Shows a trail in the shop by placing its prefab through PreviewObjects, recolouring it and
 * moving its orbit centres to the preview point; CleanUp clears the same camera parameters again.
 */
#include "game/economy/TrailShopItemDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Orbiter.h"
#include "game/economy/PreviewObjects.h"
#include "game/economy/ShopCameraDisplayParam.h"

namespace heft {

void TrailShopItemDisplay::Reflect(TypeBuilder<TrailShopItemDisplay>& t) {
    t.Base<ShopItemDisplay>()
        .Field("Trail", &TrailShopItemDisplay::Trail)
        .Field("Recolours", &TrailShopItemDisplay::Recolours);
}

// The centre is read as an offset and written back as a position: offset (0, 1, 0) at preview
// point (5, 0, 0) becomes (5, 1, 0). Running the loop twice on one object would add the point
// twice.
void TrailShopItemDisplay::OnDisplayItem(ShopItem*, ShopCameraDisplayParam& params) {
    GameObject* trail = PreviewObjects::Place(Trail.Get(), params);
    if (!trail) return;
    PreviewObjects::Recolour(trail, Recolours);
    // An orbiting trail circles the preview point: its centre is given relative to it.
    for (Orbiter* orbiter : trail->GetComponentsInChildren<Orbiter>(true))
        orbiter->center = params.PlayerPoint->position() + orbiter->center;
}

// The first recolour stands for the whole trail. With none, out is left untouched, so test the
// result before using it.
bool TrailShopItemDisplay::SwatchColour(Color& out) const {
    if (Recolours.empty()) return false;
    out = Recolours.front().color;
    return true;
}

void TrailShopItemDisplay::CleanUp(ShopItem*, ShopCameraDisplayParam& params) { PreviewObjects::Clear(params); }

}  // namespace heft
