/*
 * Builds the shop preview of a skin: places the character, recolours it and attaches an optional
 * accessory. PreviewObjects does the placing and, in CleanUp, the clearing through the same
 * params.
 */
#include "game/economy/SkinShopItemDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/economy/PreviewObjects.h"
#include "game/economy/ShopCameraDisplayParam.h"

namespace heft {

void SkinShopItemDisplay::Reflect(TypeBuilder<SkinShopItemDisplay>& t) {
    t.Base<ShopItemDisplay>()
        .Field("Character", &SkinShopItemDisplay::Character)
        .Field("Recolours", &SkinShopItemDisplay::Recolours)
        .Field("Accessory", &SkinShopItemDisplay::Accessory)
        .Field("AccessoryParent", &SkinShopItemDisplay::AccessoryParent)
        .Field("AccessoryOffset", &SkinShopItemDisplay::AccessoryOffset);
}

void SkinShopItemDisplay::OnDisplayItem(ShopItem*, ShopCameraDisplayParam& params) {
    GameObject* character = PreviewObjects::Place(Character.Get(), params);
    if (!character) return;
    PreviewObjects::Recolour(character, Recolours);
    if (!Accessory) return;
    // An empty path means the character's root, and a path that is not found falls back to it, so
    // the accessory still appears.
    Transform* parent = AccessoryParent.empty() ? character->transform() : character->transform()->Find(AccessoryParent);
    if (!parent) parent = character->transform();
    GameObject* accessory = Instantiate(Accessory.Get(), parent);
    // The offset is relative to the chosen parent, not to the world.
    accessory->transform()->SetLocalPosition(AccessoryOffset);
}

// The outfit's colour (the salopette), else the first one the skin sets.
bool SkinShopItemDisplay::SwatchColour(Color& out) const {
    if (Recolours.empty()) return false;
    // The fallback, replaced by a matching entry: red for "player_body" followed by blue for
    // "player_salopette" gives blue. Of several matches the last one counts.
    out = Recolours.front().color;
    for (const SkinRecolour& rc : Recolours)
        if (rc.Material == "player_salopette") out = rc.color;
    return true;
}

void SkinShopItemDisplay::CleanUp(ShopItem*, ShopCameraDisplayParam& params) { PreviewObjects::Clear(params); }

}  // namespace heft
