/*
 * Declares the shop's messages on two templates, one for bare signals and one for messages that
 * carry an item. Each concrete struct passes itself as Self, which gives the template its TypeName
 * and reflection builder. A default-constructed message has no item and queues nothing; for some
 * types the constructor taking data also queues a preview or writes a log line, so building one is
 * not free of effects.
 */
#pragma once
// The shop's announcements. The item views queue Shop_ViewShopItem from their item
// constructor, so the camera hears the item ahead of the message being built.
#include "engine/data/AssetRef.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/Message.h"
#include "game/economy/ShopItem.h"

namespace heft {

// Self must declare a static TypeName; it is read only when the constructor is instantiated, by
// which time the derived struct is complete.
template <class Self>
struct ShopSignalMsg : Message {
    ShopSignalMsg() : Message(Self::TypeName) {}
    static void Reflect(TypeBuilder<Self>& t) { t.template Base<Message>(); }
};

struct Shop_BeforeOpenMsg final : ShopSignalMsg<Shop_BeforeOpenMsg> {
    static constexpr std::string_view TypeName = "Shop_BeforeOpenMsg";
};
struct Shop_OpenShopMsg final : ShopSignalMsg<Shop_OpenShopMsg> {
    static constexpr std::string_view TypeName = "Shop_OpenShopMsg";
};
struct Shop_BeforeCloseMsg final : ShopSignalMsg<Shop_BeforeCloseMsg> {
    static constexpr std::string_view TypeName = "Shop_BeforeCloseMsg";
};
struct Shop_CloseShopMsg final : ShopSignalMsg<Shop_CloseShopMsg> {
    static constexpr std::string_view TypeName = "Shop_CloseShopMsg";
};

// Adds one item to the signal pattern. A derived struct either inherits the item constructor as it
// is, or declares its own to add an effect.
template <class Self>
struct ShopItemMsg : Message {
    ShopItemMsg() : Message(Self::TypeName) {}
    // A null item is accepted here, so listeners have to be ready for one.
    explicit ShopItemMsg(ShopItem* i) : Message(Self::TypeName), item(i) {}
    AssetRef<ShopItem> item;
    static void Reflect(TypeBuilder<Self>& t) { t.template Base<Message>().Field("item", &Self::item); }
};

// The request to preview one item. It inherits the plain constructor and queues nothing more,
// which ends the chain started by the other view messages.
struct Shop_ViewShopItem final : ShopItemMsg<Shop_ViewShopItem> {
    static constexpr std::string_view TypeName = "Shop_ViewShopItem";
    using ShopItemMsg::ShopItemMsg;
};

// A tab of a type is viewed: carries (and first views) the equipped item, lent ones included.
struct Shop_ViewItems final : Message {
    static constexpr std::string_view TypeName = "Shop_ViewItems";
    // Leaves the type at Skin and the item null, without looking up any equipment.
    Shop_ViewItems() : Message(TypeName) {}
    explicit Shop_ViewItems(ShopItemType type);
    ShopItemType itemType = ShopItemType::Skin;
    AssetRef<ShopItem> equippedItem;
    static void Reflect(TypeBuilder<Shop_ViewItems>& t) {
        t.Base<Message>().Field("itemType", &Shop_ViewItems::itemType).Field("equippedItem", &Shop_ViewItems::equippedItem);
    }
};

struct Shop_NewItemEquipped final : ShopItemMsg<Shop_NewItemEquipped> {
    static constexpr std::string_view TypeName = "Shop_NewItemEquipped";
    Shop_NewItemEquipped() = default;
    // Also queues the preview of the item, so a sender need not queue Shop_ViewShopItem as well.
    explicit Shop_NewItemEquipped(ShopItem* i);
};
struct Shop_BuyItemView final : ShopItemMsg<Shop_BuyItemView> {
    static constexpr std::string_view TypeName = "Shop_BuyItemView";
    Shop_BuyItemView() = default;
    explicit Shop_BuyItemView(ShopItem* i);
};
// Unlike Shop_BuyItemView, this one inherits the plain constructor, so a purchase announced with
// it does not change the preview by itself.
struct Shop_NewItemBoughtMsg final : ShopItemMsg<Shop_NewItemBoughtMsg> {
    static constexpr std::string_view TypeName = "Shop_NewItemBoughtMsg";
    using ShopItemMsg::ShopItemMsg;
};
// Constructing one logs "Refunded <asset name>".
struct Shop_RefundedMsg final : ShopItemMsg<Shop_RefundedMsg> {
    static constexpr std::string_view TypeName = "Shop_RefundedMsg";
    Shop_RefundedMsg() = default;
    explicit Shop_RefundedMsg(ShopItem* i);
};
struct Shop_RVCollected final : ShopItemMsg<Shop_RVCollected> {
    static constexpr std::string_view TypeName = "Shop_RVCollected";
    using ShopItemMsg::ShopItemMsg;
};

}  // namespace heft
