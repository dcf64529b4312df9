/*
 * Puts the equipped skin and trail on the player. Update polls only until the first Apply that
 * finds a loaded catalogue; from then on the shop's messages trigger it. Apply reads the equipped
 * items afresh each time, so it can be run repeatedly, and accessory_ remembers the one object a
 * later run has to replace.
 */
#include "game/economy/PlayerShopLooks.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/Msg.h"
#include "game/economy/PreviewObjects.h"
#include "game/economy/ShopItemsHolder.h"
#include "game/economy/ShopMessages.h"
#include "game/economy/SkinShopItemDisplay.h"
#include "game/economy/TrailShopItemDisplay.h"

namespace heft {

void PlayerShopLooks::Reflect(TypeBuilder<PlayerShopLooks>& t) {
    t.Base<Behaviour>().Field("Model", &PlayerShopLooks::Model).Field("Trail", &PlayerShopLooks::Trail);
}

void PlayerShopLooks::Start() {
    Msg::AddListener<Shop_NewItemEquipped>(this, &PlayerShopLooks::OnEquipped);
    Msg::AddListener<Shop_CloseShopMsg>(this, &PlayerShopLooks::OnClose);
}

// The catalogue loads on its own first frame; the looks follow as soon as it has.
void PlayerShopLooks::Update() {
    if (applied_) return;
    ShopItemsHolder* holder = ShopItemsHolder::instance.Get();
    if (holder && holder->IsLoaded()) Apply();
}

void PlayerShopLooks::OnEquipped(Shop_NewItemEquipped&) { Apply(); }
void PlayerShopLooks::OnClose(Shop_CloseShopMsg&) { Apply(); }

void PlayerShopLooks::Apply() {
    ShopItemsHolder* holder = ShopItemsHolder::instance.Get();
    // applied_ stays unchanged on this path, so a message that comes before the catalogue is
    // loaded does not stop Update from trying again.
    if (!holder || !holder->IsLoaded()) return;
    applied_ = true;
    if (ShopItem* skin = holder->GetEquippedItem(ShopItemType::Skin, true)) {
        skin_ = skin->name();
        if (auto* look = dynamic_cast<SkinShopItemDisplay*>(skin->ShopItemDisplay.Get()); look && Model) {
            PreviewObjects::Recolour(Model.Get(), look->Recolours);
            // Removed before the new look's accessory is examined, so a skin without one also
            // takes off the previous one.
            if (GameObject* old = accessory_.Get()) Object::Destroy(old);
            accessory_ = nullptr;
            if (look->Accessory) {
                Transform* root = Model->transform();
                // An empty parent name means the model's root, and a name that is not found falls
                // back to it below.
                Transform* parent = look->AccessoryParent.empty() ? root : root->Find(look->AccessoryParent);
                GameObject* accessory = Instantiate(look->Accessory.Get(), parent ? parent : root);
                accessory->transform()->SetLocalPosition(look->AccessoryOffset);
                accessory_ = accessory;
            }
        }
    }
    if (ShopItem* trail = holder->GetEquippedItem(ShopItemType::Trail, true)) {
        // Recorded before the display is checked, so the name is set even if nothing gets
        // recoloured.
        trail_ = trail->name();
        if (auto* look = dynamic_cast<TrailShopItemDisplay*>(trail->ShopItemDisplay.Get()); look && Trail)
            PreviewObjects::Recolour(Trail.Get(), look->Recolours);
    }
}

}  // namespace heft
