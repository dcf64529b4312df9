/*
 * Message constructors with side effects: building one of the view messages with its data also
 * queues the Shop_ViewShopItem that goes with it.
 */
#include "game/economy/ShopMessages.h"

#include "engine/core/Debug.h"
#include "game/core/Msg.h"
#include "game/economy/ShopItemsHolder.h"

namespace heft {

// Without a holder equippedItem stays null, and the view is still queued with that null item.
Shop_ViewItems::Shop_ViewItems(ShopItemType type) : Message(TypeName), itemType(type) {
    if (ShopItemsHolder* holder = ShopItemsHolder::instance.Get()) equippedItem = holder->GetEquippedItem(type, true);
    Msg::Queue<Shop_ViewShopItem>(equippedItem.Get());
}

Shop_NewItemEquipped::Shop_NewItemEquipped(ShopItem* i) : ShopItemMsg(i) { Msg::Queue<Shop_ViewShopItem>(i); }

Shop_BuyItemView::Shop_BuyItemView(ShopItem* i) : ShopItemMsg(i) { Msg::Queue<Shop_ViewShopItem>(i); }

Shop_RefundedMsg::Shop_RefundedMsg(ShopItem* i) : ShopItemMsg(i) { Debug::Log("Refunded " + (i ? i->name() : std::string())); }

}  // namespace heft
