#pragma once
// One cosmetic item for sale. Its asset name (not Name) keys what it stores: N + " Bought"
// and N + " Rewarded". Owned = Given or Rewarded or Bought; Equipped lives in memory and
// is rebuilt by the catalogue at each start.
#include <functional>
#include <string>

#include "engine/data/AssetRef.h"
#include "game/economy/ResourceType.h"
#include "game/economy/ShopItemType.h"

namespace heft {

class Prefab;
class ShopItemDisplay;
class Sprite;
template <class T>
class TypeBuilder;

class ShopItem final : public Asset {
public:
    using OnDone = std::function<void(float)>;
    static void Reflect(TypeBuilder<ShopItem>& t);

    std::string Name;
    AssetRef<Sprite> icon;
    AssetRef<Prefab> ViewGameObject;  // preview shown by the try-out screen
    ShopItemPrefabType ViewType = ShopItemPrefabType::Skin;
    AssetRef<heft::ShopItemDisplay> ShopItemDisplay;  // how the shop camera previews it
    bool ShowDisplayName = false;
    std::string DisplayName;
    bool ShowDescription = false;
    std::string Description;
    ShopItemType myType = ShopItemType::Skin;
    ShopItemSetType mySetType = ShopItemSetType::None;
    bool CanBeBought = true;
    std::string CantBeBoughtText;
    ResourceType BuyResource = ResourceType::Coin;
    int BuyPrice = 0;
    bool Bought = false;
    bool CanBeRandomRewarded = true;
    bool Rewarded = false;
    bool CanWatchRVToCollect = false;
    bool Given = false;
    bool Available = true;
    bool Equipped = false;
    bool GetFromRemote = false;
    bool GetAvailable = false;
    std::string AvailableString;
    bool GetPrice = false;
    std::string PriceString;
    int ListingPriority = 0;

    void Initialize();
    void Load();
    void Save() const;
    bool IsUseable() const { return Given || Rewarded || Bought; }
    bool IsEquipped() const;
    void Buy();
    void Equip();
    void ForceEquip();
    void SimpleEquip() { Equipped = true; }
    void UnEquip() { Equipped = false; }
    void OnButtonPressed();
    void Reward(bool doAnimation, const OnDone& onDone);
    void RVCollected();
    void TryOutClaim();
    void RefundItem();
    int GetWatchAdPrice() const;
    const std::string& GetName() const { return Name; }
    std::string GetTitleText() const;
    void OnDisplayed(const std::string& from);
    void OnRewarded(const std::string& from);
    void OnDeclined(const std::string& from);
};

}  // namespace heft
