#pragma once
// The shop's purchase offer: a locked item pressed in the grid (Shop_BuyItemView) shows
// the offer with the item's price, or its can't-be-bought text; the buy button buys it.
// Another tab, an equip or closing the shop takes the offer away.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/AssetRef.h"
#include "game/economy/ShopItem.h"

namespace heft {

class Text;
struct Shop_BuyItemView;
struct Shop_NewItemEquipped;
struct Shop_ViewItems;
struct Shop_CloseShopMsg;

class ShopBuyOffer final : public Behaviour {
public:
    static void Reflect(TypeBuilder<ShopBuyOffer>& t);

    Ref<GameObject> Panel;     // the offer (its buy button inside)
    Ref<GameObject> BuyButton;  // hidden for items that cannot be bought
    Ref<Text> PriceText;
    Ref<Text> NotForSaleText;
    AssetRef<ShopItem> item;

    void OnBuyButton();

    void Start() override;
    void OnBuyItemView(Shop_BuyItemView& m);
    void OnEquipped(Shop_NewItemEquipped& m);
    void OnViewItems(Shop_ViewItems& m);
    void OnClose(Shop_CloseShopMsg& m);

private:
    void Hide();
};

}  // namespace heft
