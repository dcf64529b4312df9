#pragma once
// The scene's shop catalogue: indexes the items by type, set and asset name, loads and
// saves the equipped item of each type ("SavedItems") and the items lent for one level
// ("ForcedItems"), and picks random locked items for offers (no repeat within a scene).
// A damaged stored text falls back to the defaults with one warning naming its key; the
// items' own flags and the balances are other keys and stay as stored.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"
#include "engine/data/AssetRef.h"
#include "engine/data/Dictionary.h"
#include "game/economy/ShopItem.h"
#include "game/economy/ShopItemList.h"

namespace heft {

using ShopItemTypeList = Dictionary<ShopItemType, ShopItemList>;
using ShopItemSetList = Dictionary<ShopItemSetType, ShopItemList>;
using ShopItemTypeShopItem = Dictionary<ShopItemType, AssetRef<ShopItem>>;
using ShopItemTypeString = Dictionary<ShopItemType, std::string>;
using StringShopItem = Dictionary<std::string, ShopItem*>;

class ShopItemsHolder final : public Behaviour {
public:
    static void Reflect(TypeBuilder<ShopItemsHolder>& t);
    static SessionStatic<Ref<ShopItemsHolder>> instance;
    static constexpr const char* kSavedItemsKey = "SavedItems";
    static constexpr const char* kForcedItemsKey = "ForcedItems";

    std::vector<AssetRef<ShopItem>> Items;
    std::vector<ShopItem*> LockedItems;
    ShopItemTypeList ShopItemList;
    ShopItemSetList ShopItemSets;
    ShopItemTypeString savedItems;
    ShopItemTypeString forcedItems;
    ShopItemTypeShopItem EquippedItems;  // designer defaults: one item per type
    StringShopItem itemNames;
    std::vector<ShopItem*> previousRandoms;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void EquipItem(ShopItem* item);
    ShopItem* GetEquippedItem(ShopItemType type, bool includeForced);
    void AddForceItem(ShopItem* item);
    void RemoveForceItem(ShopItem* item);
    ShopItem* GetItemByName(const std::string& name);
    const std::vector<ShopItem*>& GetItemsByType(ShopItemType type);
    const std::vector<ShopItem*>& GetSetItems(ShopItemSetType set);
    bool IsSetComplete(ShopItemSetType set, bool withSkin);
    ShopItem* GetRandomLockedItem(bool removeCantBeRandomUnlocked);
    ShopItem* GetRandomLockedItem(ShopItemType type, bool removeCantBeRandomUnlocked);
    ShopItem* GetRandomLockedItem(const std::vector<ShopItemType>& types, bool removeCantBeRandomUnlocked);
    void Save();
    void SaveEquippedItems();
    void RecomputeLockedItems();
    // The catalogue has started: items loaded and equipment read.
    bool IsLoaded() const { return loaded_; }

    // The stored text of a type → name map, and its reading; false (with `reason`) when
    // the text is damaged.
    static std::string WriteTypeNames(const ShopItemTypeString& map);
    static bool ReadTypeNames(const std::string& text, ShopItemTypeString& out, std::string& reason);

private:
    ShopItem* PickFrom(std::vector<ShopItem*> candidates, bool removeCantBeRandomUnlocked);
    void LoadEquipment();
    bool loaded_ = false;
};

}  // namespace heft
