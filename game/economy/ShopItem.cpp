/*
 * Carries one shop item through its life: values from settings, stored ownership, purchase, reward
 * and refund. Initialize applies the settings' overrides and then calls Load, which reads
 * ownership back from GamePrefs. Equipping goes through ShopItemsHolder, which holds the item in
 * each slot, so the in-memory Equipped flag is set here just before the holder is told. Other
 * systems learn of a purchase, refund or reward from queued messages.
 */
#include "game/economy/ShopItem.h"

#include "engine/core/Debug.h"
#include "engine/data/Prefab.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Sprite.h"
#include "game/core/GamePrefs.h"
#include "game/core/Msg.h"
#include "game/economy/ResourceManager.h"
#include "game/economy/ResourceMessages.h"
#include "game/economy/RewardMessages.h"
#include "game/economy/ShopItemDisplay.h"
#include "game/economy/ShopItemsHolder.h"
#include "game/economy/ShopManager.h"
#include "game/economy/ShopMessages.h"
#include "game/economy/ShopSettings.h"

namespace heft {

void ShopItem::Reflect(TypeBuilder<ShopItem>& t) {
    t.Base<Asset>()
        .Field("Name", &ShopItem::Name)
        .Field("icon", &ShopItem::icon)
        .Field("ViewGameObject", &ShopItem::ViewGameObject)
        .Field("ViewType", &ShopItem::ViewType)
        .Field("ShopItemDisplay", &ShopItem::ShopItemDisplay)
        .Field("ShowDisplayName", &ShopItem::ShowDisplayName)
        .Field("DisplayName", &ShopItem::DisplayName)
        .Field("ShowDescription", &ShopItem::ShowDescription)
        .Field("Description", &ShopItem::Description)
        .Field("myType", &ShopItem::myType)
        .Field("mySetType", &ShopItem::mySetType)
        .Field("CanBeBought", &ShopItem::CanBeBought)
        .Field("CantBeBoughtText", &ShopItem::CantBeBoughtText)
        .Field("BuyResource", &ShopItem::BuyResource)
        .Field("BuyPrice", &ShopItem::BuyPrice)
        .Field("CanBeRandomRewarded", &ShopItem::CanBeRandomRewarded)
        .Field("CanWatchRVToCollect", &ShopItem::CanWatchRVToCollect)
        .Field("Given", &ShopItem::Given)
        .Field("Available", &ShopItem::Available)
        .Field("GetFromRemote", &ShopItem::GetFromRemote)
        .Field("GetAvailable", &ShopItem::GetAvailable)
        .Field("AvailableString", &ShopItem::AvailableString)
        .Field("GetPrice", &ShopItem::GetPrice)
        .Field("PriceString", &ShopItem::PriceString)
        .Field("ListingPriority", &ShopItem::ListingPriority);
}

// An override needs two switches: GetFromRemote for the item, and GetAvailable or GetPrice for the
// value. The current value is passed along with the key as the second argument. Without a
// ShopSettings instance the asset's own values stand, and ownership is loaded either way.
void ShopItem::Initialize() {
    if (GetFromRemote)
        if (const ShopSettings* settings = ShopSettings::instance.Get()) {
            if (GetAvailable) Available = settings->GetAvailable(AvailableString, Available);
            if (GetPrice) BuyPrice = settings->GetPrice(PriceString, BuyPrice);
        }
    Load();
}

void ShopItem::Load() {
    const std::string& n = name();
    // One buffer for every key (each item loads at every level start).
    static constexpr std::string_view kCleaned = "DidDeleteProgressUnlocked ";
    std::string key;
    key.reserve(kCleaned.size() + n.size());
    // The returned reference is the shared buffer itself, so each call overwrites the key from the
    // call before; use a key before building the next. For an asset named "Hat", keyOf("", "
    // Bought") gives "Hat Bought".
    auto keyOf = [&](std::string_view before, std::string_view after) -> const std::string& {
        return key.assign(before).append(n).append(after);
    };
    // Keys of an earlier unlock-by-progress scheme, removed once.
    if (!GamePrefs::GetBool(keyOf(kCleaned, "")) && PlayerPrefs::HasKey(keyOf("", " ProgressUnlocked"))) {
        // Here `key` still holds the " ProgressUnlocked" key: && evaluates the HasKey operand
        // last, and that call built it. Putting another keyOf call in between would delete the
        // wrong entry.
        PlayerPrefs::DeleteKey(key);
        PlayerPrefs::DeleteKey(keyOf("", " CurrentNumber"));
        GamePrefs::SetBool(keyOf(kCleaned, ""), true);
    }
    Bought = GamePrefs::GetBool(keyOf("", " Bought"));
    Rewarded = GamePrefs::GetBool(keyOf("", " Rewarded"));
    // Equipped is not read from the store. The holder raises it again after initializing its
    // items, so calling Load later on an equipped item lowers the flag until something sets it
    // again.
    Equipped = false;
}

void ShopItem::Save() const {
    GamePrefs::SetBool(name() + " Bought", Bought);
    GamePrefs::SetBool(name() + " Rewarded", Rewarded);
}

// Asks the holder instead of reading the Equipped flag. Passing false leaves lent items out, so an
// item that is only lent does not count as equipped. Without a holder the answer is false.
bool ShopItem::IsEquipped() const {
    ShopItemsHolder* holder = ShopItemsHolder::instance.Get();
    return holder && holder->GetEquippedItem(myType, false) == this;
}

// Both refusals return before anything changes, so a failed purchase costs nothing and queues
// nothing. On success the item is marked, paid for, equipped and saved before the message is
// queued.
void ShopItem::Buy() {
    if (!CanBeBought) {
        Debug::LogWarning("Cant Be Bought!!!");
        return;
    }
    ResourceManager* bank = ResourceManager::instance.Get();
    if (!bank || !bank->HasResource(BuyResource, BuyPrice)) {
        Debug::LogWarning("Not Enough Resources!!!");
        return;
    }
    Bought = true;
    bank->RemoveResource(BuyResource, BuyPrice);
    Equipped = true;
    ForceEquip();
    Save();
    Msg::Queue<Shop_NewItemBoughtMsg>(this);
}

void ShopItem::Equip() {
    Equipped = true;
    ForceEquip();
}

// The holder lowers the flag of the item that had the slot and stores the new equipment, but it
// does not raise this item's flag. That is why callers set Equipped first.
void ShopItem::ForceEquip() {
    if (ShopItemsHolder* holder = ShopItemsHolder::instance.Get()) holder->EquipItem(this);
    else Debug::LogError("ShopItem '" + name() + "': no shop catalogue in the scene to equip it");
}

// A press on an item not yet owned buys nothing; it only queues a request for the purchase view.
void ShopItem::OnButtonPressed() {
    if (IsUseable()) {
        Equipped = true;
        ForceEquip();
    } else {
        Msg::Queue<Shop_BuyItemView>(this);
    }
}

// Ownership is saved before the callback runs or the shop opens, so both already see the item as
// owned. Equipping here depends on EquipOnReward; callers that want it regardless equip the item
// themselves afterwards.
void ShopItem::Reward(bool doAnimation, const OnDone& onDone) {
    Rewarded = true;
    Save();
    const ShopSettings* settings = ShopSettings::instance.Get();
    if (settings && settings->EquipOnReward) {
        Equipped = true;
        ForceEquip();
    }
    // Callers pass nullptr when they need no callback, and calling an empty std::function would
    // throw.
    if (onDone) onDone(0.0f);
    if (doAnimation)
        if (ShopManager* shop = ShopManager::instance.Get()) shop->OpenShop(this);
}

// Equips whatever EquipOnReward says. If Reward has already equipped the item, the second
// ForceEquip ends early in the holder, with no second save or message.
void ShopItem::RVCollected() {
    Msg::Queue<Shop_RVCollected>(this);
    Reward(false, nullptr);
    Equipped = true;
    ForceEquip();
}

void ShopItem::TryOutClaim() {
    Reward(true, nullptr);
    Equipped = true;
    ForceEquip();
}

// Does nothing for an item that is not useable. Both stored flags are cleared, since either one
// alone would make the item owned again at the next load.
void ShopItem::RefundItem() {
    if (!IsUseable()) return;
    // The in-memory flags keep their values until the next load.
    GamePrefs::SetBool(name() + " Bought", false);
    GamePrefs::SetBool(name() + " Rewarded", false);
    Msg::Queue<Resource_RefundMsg>(BuyResource, BuyPrice);
    Msg::Queue<Shop_RefundedMsg>(this);
}

// Without settings the price is 0.
int ShopItem::GetWatchAdPrice() const {
    const ShopSettings* settings = ShopSettings::instance.Get();
    return settings ? settings->GetWatchAdPrice(BuyPrice) : 0;
}

// The text follows ViewType, not myType, and is empty for a value outside the three cases.
std::string ShopItem::GetTitleText() const {
    switch (ViewType) {
        case ShopItemPrefabType::Skin: return "AGENT";
        case ShopItemPrefabType::Trail: return "Trail";
        case ShopItemPrefabType::Animation: return "DODGE";
    }
    return {};
}

void ShopItem::OnDisplayed(const std::string& from) { Msg::Queue<Reward_Shop_Displayed>(from, this); }
void ShopItem::OnRewarded(const std::string& from) { Msg::Queue<Reward_Shop_Rewarded>(from, this); }
void ShopItem::OnDeclined(const std::string& from) { Msg::Queue<Reward_Shop_Declined>(from, this); }

}  // namespace heft
