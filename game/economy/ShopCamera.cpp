/*
 * Shows a preview of the shop item being looked at. The listeners for viewing, equipping and
 * buying pass their item to ViewItem, which lets the old ShopItemDisplay clean up, moves the
 * camera and hands over to the new item's display. The open flag, set and cleared by the shop's
 * messages, gates this, and shopItem with currentDisplay records what is on show.
 */
#include "game/economy/ShopCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/Msg.h"
#include "game/economy/ShopItemsHolder.h"
#include "game/economy/ShopMessages.h"

namespace heft {

SessionStatic<Ref<ShopCamera>> ShopCamera::instance;

void ShopCamera::Reflect(TypeBuilder<ShopCamera>& t) {
    t.Base<Behaviour>().Field("View", &ShopCamera::View).Field("displayParams", &ShopCamera::displayParams);
}

void ShopCamera::Awake() { instance = this; }

void ShopCamera::OnDestroy() {
    // A camera that has since taken the slot is left registered.
    if (instance.Get() == this) instance = nullptr;
}

void ShopCamera::Start() {
    Msg::AddListener<Shop_OpenShopMsg>(this, &ShopCamera::OnOpen);
    Msg::AddListener<Shop_CloseShopMsg>(this, &ShopCamera::OnClose);
    Msg::AddListener<Shop_ViewItems>(this, &ShopCamera::OnViewItems);
    Msg::AddListener<Shop_ViewShopItem>(this, &ShopCamera::OnViewShopItem);
    Msg::AddListener<Shop_NewItemEquipped>(this, &ShopCamera::OnNewItemEquipped);
    Msg::AddListener<Shop_BuyItemView>(this, &ShopCamera::OnBuyItemView);
}

void ShopCamera::OnOpen(Shop_OpenShopMsg&) {
    open = true;
    if (View) View->SetActive(true);
}

void ShopCamera::OnClose(Shop_CloseShopMsg&) {
    open = false;
    // Walks from the last child down, so the remaining indexes stay valid even if a child leaves
    // the list as it is destroyed.
    if (Transform* point = displayParams.PlayerPoint.Get())
        for (int i = point->childCount() - 1; i >= 0; --i) Object::Destroy(point->GetChild(i)->gameObject());
    // The preview objects are gone: the next opening starts without a current one.
    currentDisplay = nullptr;
    // Cleared as well, so the closed camera keeps no item.
    shopItem = nullptr;
    if (View) View->SetActive(false);
}

void ShopCamera::OnViewItems(Shop_ViewItems& m) {
    ShopItemsHolder* holder = ShopItemsHolder::instance.Get();
    // The holder's answer takes precedence; the item in the message serves only when there is no
    // holder.
    ViewItem(holder ? holder->GetEquippedItem(m.itemType, true) : m.equippedItem.Get());
}

void ShopCamera::OnViewShopItem(Shop_ViewShopItem& m) { ViewItem(m.item.Get()); }
void ShopCamera::OnNewItemEquipped(Shop_NewItemEquipped& m) { ViewItem(m.item.Get()); }
void ShopCamera::OnBuyItemView(Shop_BuyItemView& m) { ViewItem(m.item.Get()); }

void ShopCamera::ViewItem(ShopItem* item) {
    if (!open || !item) return;
    // Views come in pairs (the item view ahead of the tab, equip or buy view): one preview.
    if (item == shopItem.Get() && currentDisplay && currentDisplay == item->ShopItemDisplay) return;
    shopItem = item;
    // The outgoing display cleans up but receives the incoming item, not the one it was showing.
    if (currentDisplay) currentDisplay->CleanUp(item, displayParams);
    currentDisplay = item->ShopItemDisplay;
    // An item without a display ends here with currentDisplay empty, so viewing it again is not
    // taken for a repeat.
    if (!currentDisplay) return;
    // Placed before OnDisplayItem, so a display that moves the camera itself has the last word.
    if (displayParams.Camera) displayParams.Camera->SetLocalPosition(currentDisplay->CameraPosition);
    currentDisplay->OnDisplayItem(item, displayParams);
}

}  // namespace heft
