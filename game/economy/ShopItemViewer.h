#pragma once
// One cell of the shop grid: the item's icon and price, and the strokes, backgrounds and
// labels of its selected, owned and equipped states. It follows the previewed item.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/AssetRef.h"
#include "game/economy/ShopItem.h"

namespace heft {

class Image;
class Text;
struct Shop_ViewShopItem;

class ShopItemViewer final : public Behaviour {
public:
    static void Reflect(TypeBuilder<ShopItemViewer>& t);

    AssetRef<ShopItem> myItem;
    Ref<Image> shopImage;
    Ref<GameObject> SelectedStroke;
    Ref<GameObject> NotSelectedStroke;
    Ref<GameObject> EquippedText;
    Ref<GameObject> LockedText;
    Ref<GameObject> UseText;
    Ref<GameObject> UseableBackground;
    Ref<GameObject> UseableSelectedBackground;
    Ref<GameObject> NotUseableBackground;
    Ref<GameObject> NotUseableSelectedBackground;
    Ref<Text> PriceText;  // the price, on locked cells
    Ref<GameObject> PriceRow;  // what shows with the price (its back and coin); the text's own object without one
    Ref<Text> NameText;   // the item's display name
    Ref<Image> Swatch;    // tinted with the item's colour, when its preview kind has one

    void SetItem(ShopItem* item);
    void SetState(bool selected);
    void ViewShopItem(ShopItem* selectedItem);
    void OnButtonPressed();

    void Start() override;
    void OnViewShopItem(Shop_ViewShopItem& m);
};

}  // namespace heft
