/*
 * Keeps the item catalogue and which item fills each slot. Start indexes the items by name, type
 * and set, initializes them and then restores the equipment from two stored JSON texts, one for
 * equipped items and one for lent ones. Changes to either map are written back through Save, which
 * goes through memos that avoid repeated parsing and writing. Lent items sit beside the equipped
 * ones and win only when a caller asks for them. The random pickers draw from items not yet owned
 * and do not offer the same one twice between Starts.
 */
#include "game/economy/ShopItemsHolder.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GamePrefs.h"
#include "game/core/Msg.h"
#include "game/economy/ShopMessages.h"

namespace heft {

SessionStatic<Ref<ShopItemsHolder>> ShopItemsHolder::instance;

namespace {
// Per stored key: the last text read and what it read as, and the last map written and its
// text. Every level start reads both keys and writes them back as they were; parsing and
// writing the JSON again each time was a tenth of a restart's allocations. The store is
// always compared, so a key changed elsewhere is read and written as before.
struct StoredTypeNames {
    bool read = false;
    std::string readText;
    // A failed parse is remembered too, so damaged text is not parsed again but still gives its
    // reason.
    bool readOk = false;
    ShopItemTypeString readItems;
    std::string reason;
    bool written = false;
    ShopItemTypeString writtenItems;
    std::string writtenText;
};
SessionStatic<StoredTypeNames> storedSaved, storedForced;

// `out` is a copy, so the caller can drop entries from it without spoiling the memo. On failure it
// is empty, because ReadTypeNames clears what it has read.
bool ReadStored(StoredTypeNames& memo, std::string_view text, ShopItemTypeString& out, std::string& reason) {
    if (!memo.read || memo.readText != text) {
        memo.readText.assign(text);
        memo.reason.clear();
        memo.readOk = ShopItemsHolder::ReadTypeNames(memo.readText, memo.readItems, memo.reason);
        memo.read = true;
    }
    out = memo.readItems;
    if (!memo.readOk) reason = memo.reason;
    return memo.readOk;
}

// Compares entries in iteration order.
bool SameItems(const ShopItemTypeString& a, const ShopItemTypeString& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin());
}

// Stores the text of `items` under `key` unless the store already holds that text.
void WriteStored(StoredTypeNames& memo, std::string_view key, const ShopItemTypeString& items) {
    if (!memo.written || !SameItems(memo.writtenItems, items)) {
        memo.writtenText = ShopItemsHolder::WriteTypeNames(items);
        memo.writtenItems = items;
        memo.written = true;
    }
    // The comparison is with the store itself, not with the last write, so a value changed
    // elsewhere is still replaced.
    if (GamePrefs::GetStringView(key) != memo.writtenText) GamePrefs::SetString(key, memo.writtenText);
}
}  // namespace

void ShopItemsHolder::Reflect(TypeBuilder<ShopItemsHolder>& t) {
    t.Base<Behaviour>().Field("Items", &ShopItemsHolder::Items).Field("EquippedItems", &ShopItemsHolder::EquippedItems);
}

void ShopItemsHolder::Awake() { instance = this; }

void ShopItemsHolder::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

// The order matters. Names must be indexed before LoadEquipment can look them up, and Initialize
// resets Equipped and loads ownership, so it must come before the flags are raised and the locked
// items are listed.
void ShopItemsHolder::Start() {
    ShopItemList.Clear();
    ShopItemSets.Clear();
    itemNames.Clear();
    previousRandoms.clear();
    for (auto& ref : Items) {
        ShopItem* item = ref.Get();
        if (!item) continue;
        // The asset name is the key for stored ownership and equipment, so two items sharing one
        // could not be told apart.
        if (itemNames.ContainsKey(item->name())) {
            Debug::LogError("ShopItemsHolder: two items named '" + item->name() + "'; the second is left out");
            continue;
        }
        ShopItemList[item->myType].Add(item);
        itemNames.Set(item->name(), item);
        ShopItemSets[item->mySetType].Add(item);
    }
    for (auto& [name, item] : itemNames) item->Initialize();
    LoadEquipment();
    // Raises the flag for defaults as well; LoadEquipment does so only for items it restored by
    // name.
    for (auto& [type, item] : EquippedItems)
        if (item) item->Equipped = true;
    RecomputeLockedItems();
    loaded_ = true;
}

void ShopItemsHolder::LoadEquipment() {
    // A copy, because EquippedItems is cleared and rebuilt below while the defaults are still
    // needed to fill empty slots.
    const ShopItemTypeShopItem defaults = EquippedItems;
    const std::string_view saved = GamePrefs::GetStringView(kSavedItemsKey);
    bool useDefaults = saved.empty();  // first run
    if (!useDefaults) {
        std::string reason;
        if (!ReadStored(storedSaved, saved, savedItems, reason)) {
            Debug::LogWarning(std::string("ShopItemsHolder: stored \"") + kSavedItemsKey + "\" is damaged (" + reason +
                              "); the default items are equipped");
            useDefaults = true;
        } else {
            EquippedItems.Clear();
            // Types are collected first and removed after the loop, since removing entries from
            // savedItems while iterating over it could break the iteration.
            std::vector<ShopItemType> dropped;
            for (auto& [type, name] : savedItems) {
                // An empty name, or one no longer in the catalogue, counts as missing.
                ShopItem** item = name.empty() ? nullptr : itemNames.Find(name);
                if (item) {
                    EquippedItems.Set(type, *item);
                    (*item)->Equipped = true;
                } else {
                    dropped.push_back(type);
                }
            }
            for (ShopItemType type : dropped) savedItems.Remove(type);
        }
    }
    if (useDefaults) {
        EquippedItems = defaults;
        savedItems.Clear();
        for (auto& [type, item] : defaults)
            if (item) savedItems.Set(type, item->name());
        Save();
    }

    forcedItems.Clear();
    const std::string_view forced = GamePrefs::GetStringView(kForcedItemsKey);
    if (!forced.empty()) {
        std::string reason;
        if (!ReadStored(storedForced, forced, forcedItems, reason)) {
            Debug::LogWarning(std::string("ShopItemsHolder: stored \"") + kForcedItemsKey + "\" is damaged (" + reason +
                              "); no item is lent");
            forcedItems.Clear();
        }
    }

    // Guarantees an item in every slot that has a default. If the stored Trail name is gone from
    // the catalogue, its entry was dropped above and the default Trail item is put in here; a null
    // reference is treated the same way.
    for (int t = 0; t < kShopItemTypeCount; ++t) {
        const auto type = static_cast<ShopItemType>(t);
        const AssetRef<ShopItem>* now = EquippedItems.Find(type);
        if (now && *now) continue;
        const AssetRef<ShopItem>* fallback = defaults.Find(type);
        if (fallback && *fallback) EquippedItems.Set(type, *fallback);
        else Debug::LogError("ShopItemsHolder: no default item for type " + std::to_string(t));
    }
    // Writes the repaired result back, so dropped names and filled slots are settled for the next
    // start.
    SaveEquippedItems();
}

// Writes two parallel lists, paired by position. Skin "A" and Trail "B" become
// {"names":["A","B"],"types":[0,1]}; the library sorts object keys, so "names" comes first.
std::string ShopItemsHolder::WriteTypeNames(const ShopItemTypeString& map) {
    nlohmann::json types = nlohmann::json::array(), names = nlohmann::json::array();
    for (auto& [type, name] : map) {
        types.push_back(static_cast<int>(type));
        names.push_back(name);
    }
    return nlohmann::json{{"types", types}, {"names", names}}.dump();
}

// Accepts the text as a whole or not at all: any bad entry clears `out`, so a caller never gets
// half a map. `reason` is set only on failure.
bool ShopItemsHolder::ReadTypeNames(const std::string& text, ShopItemTypeString& out, std::string& reason) {
    out.Clear();
    // With exceptions turned off, bad JSON comes back as a discarded value instead of throwing.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded()) return reason = "not JSON", false;
    if (!j.is_object()) return reason = "not an object", false;
    const auto types = j.find("types");
    const auto names = j.find("names");
    if (types == j.end() || !types->is_array()) return reason = "\"types\" is not a list", false;
    if (names == j.end() || !names->is_array()) return reason = "\"names\" is not a list", false;
    if (types->size() != names->size()) return reason = "\"types\" and \"names\" differ in length", false;
    for (size_t i = 0; i < types->size(); ++i) {
        const auto& t = (*types)[i];
        const auto& n = (*names)[i];
        // The integer test must come first, as get would throw on a text. The range is checked in
        // 64 bits before narrowing to int: 6 passes, while 7 and -1 are refused.
        if (!t.is_number_integer() || t.get<int64_t>() < 0 || t.get<int64_t>() >= kShopItemTypeCount)
            return out.Clear(), reason = "type " + std::to_string(i) + " is not an item type", false;
        if (!n.is_string()) return out.Clear(), reason = "name " + std::to_string(i) + " is not a text", false;
        out.Set(static_cast<ShopItemType>(t.get<int>()), n.get<std::string>());
    }
    return true;
}

void ShopItemsHolder::Save() {
    WriteStored(storedSaved, kSavedItemsKey, savedItems);
    WriteStored(storedForced, kForcedItemsKey, forcedItems);
}

// Rebuilds the stored names from EquippedItems, so that map is the one to change; edits made only
// to savedItems are lost here.
void ShopItemsHolder::SaveEquippedItems() {
    savedItems.Clear();
    for (auto& [type, item] : EquippedItems)
        if (item) savedItems.Set(item->myType, item->name());
    Save();
}

// Ownership is not checked; that is up to the caller, as is raising the new item's Equipped flag.
void ShopItemsHolder::EquipItem(ShopItem* item) {
    if (!item) return;
    AssetRef<ShopItem>* current = EquippedItems.Find(item->myType);
    // Equipping the item already in the slot neither saves nor queues a message, so callers may
    // repeat the call freely.
    if (current && current->Get() == item) return;
    if (current && *current) (*current)->Equipped = false;
    EquippedItems.Set(item->myType, item);
    SaveEquippedItems();
    Msg::Queue<Shop_NewItemEquipped>(item);
}

// With includeForced, a lent item hides the equipped one. A lent name that is not in the catalogue
// falls through to the equipped item. Null means the slot is empty.
ShopItem* ShopItemsHolder::GetEquippedItem(ShopItemType type, bool includeForced) {
    if (includeForced)
        if (const std::string* name = forcedItems.Find(type))
            if (ShopItem** lent = itemNames.Find(*name)) return *lent;
    const AssetRef<ShopItem>* item = EquippedItems.Find(type);
    return item ? item->Get() : nullptr;
}

// Lends by slot and by name, leaving EquippedItems alone, so the player's own choice is back once
// the loan ends.
void ShopItemsHolder::AddForceItem(ShopItem* item) {
    if (!item) return;
    forcedItems.Set(item->myType, item->name());
    Save();
}

// Ends the loan for the item's type.
void ShopItemsHolder::RemoveForceItem(ShopItem* item) {
    if (!item) return;
    forcedItems.Remove(item->myType);
    Save();
}

ShopItem* ShopItemsHolder::GetItemByName(const std::string& name) {
    ShopItem** item = itemNames.Find(name);
    return item ? *item : nullptr;
}

const std::vector<ShopItem*>& ShopItemsHolder::GetItemsByType(ShopItemType type) {
    // Returned by reference when the type has no items, so it must outlive the call.
    static const std::vector<ShopItem*> none;
    const heft::ShopItemList* l = ShopItemList.Find(type);
    return l ? l->list : none;
}

const std::vector<ShopItem*>& ShopItemsHolder::GetSetItems(ShopItemSetType set) {
    static const std::vector<ShopItem*> none;
    const heft::ShopItemList* l = ShopItemSets.Find(set);
    return l ? l->list : none;
}

// A set without items counts as complete, as does one made up only of skins when withSkin is
// false.
bool ShopItemsHolder::IsSetComplete(ShopItemSetType set, bool withSkin) {
    for (ShopItem* item : GetSetItems(set)) {
        if (!withSkin && item->myType == ShopItemType::Skin) continue;
        if (!item->IsUseable()) return false;
    }
    return true;
}

// A snapshot: items bought or rewarded later stay listed until the next call, which is why the
// random pickers call this first.
void ShopItemsHolder::RecomputeLockedItems() {
    LockedItems.clear();
    for (auto& [name, item] : itemNames)
        if (!item->IsUseable()) LockedItems.push_back(item);
}

// Takes the candidates by value, so filtering does not shrink LockedItems. Each pick is remembered
// in previousRandoms, which Start clears; once all candidates have been offered the result is
// null, even if they are still locked.
ShopItem* ShopItemsHolder::PickFrom(std::vector<ShopItem*> candidates, bool removeCantBeRandomUnlocked) {
    std::erase_if(candidates, [&](ShopItem* item) {
        return (removeCantBeRandomUnlocked && !item->CanBeRandomRewarded) ||
               std::find(previousRandoms.begin(), previousRandoms.end(), item) != previousRandoms.end();
    });
    if (candidates.empty()) return nullptr;
    ShopItem* pick = candidates[static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
    previousRandoms.push_back(pick);
    return pick;
}

ShopItem* ShopItemsHolder::GetRandomLockedItem(bool removeCantBeRandomUnlocked) {
    RecomputeLockedItems();
    return PickFrom(LockedItems, removeCantBeRandomUnlocked);
}

ShopItem* ShopItemsHolder::GetRandomLockedItem(ShopItemType type, bool removeCantBeRandomUnlocked) {
    RecomputeLockedItems();
    std::vector<ShopItem*> ofType;
    for (ShopItem* item : LockedItems)
        if (item->myType == type) ofType.push_back(item);
    return PickFrom(std::move(ofType), removeCantBeRandomUnlocked);
}

// The unnamed flag has no effect: items barred from random rewards are always left out. Each type
// supplies at most one candidate, so a type with twenty locked items enters the final draw with
// one entry, just like a type with a single item.
ShopItem* ShopItemsHolder::GetRandomLockedItem(const std::vector<ShopItemType>& types, bool) {
    // Each type's pick is recorded as offered, also those not returned.
    std::vector<ShopItem*> picks;
    for (ShopItemType type : types)
        if (ShopItem* pick = GetRandomLockedItem(type, true)) picks.push_back(pick);
    if (picks.empty()) return nullptr;
    return picks[static_cast<size_t>(Random::Range(0, static_cast<int>(picks.size())))];
}

}  // namespace heft
