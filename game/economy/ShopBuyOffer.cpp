/*
 * Drives the purchase panel from shop messages. Viewing a locked item stores it in item and fills
 * the panel; OnBuyButton then buys whatever is stored. The other three messages lead to Hide,
 * which forgets the item and closes the panel.
 */
#include "game/economy/ShopBuyOffer.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "game/core/Msg.h"
#include "game/economy/ShopMessages.h"

namespace heft {

void ShopBuyOffer::Reflect(TypeBuilder<ShopBuyOffer>& t) {
    t.Base<Behaviour>()
        .Field("Panel", &ShopBuyOffer::Panel)
        .Field("BuyButton", &ShopBuyOffer::BuyButton)
        .Field("PriceText", &ShopBuyOffer::PriceText)
        .Field("NotForSaleText", &ShopBuyOffer::NotForSaleText)
        .Method("OnBuyButton", &ShopBuyOffer::OnBuyButton);
}

void ShopBuyOffer::Start() {
    Msg::AddListener<Shop_BuyItemView>(this, &ShopBuyOffer::OnBuyItemView);
    Msg::AddListener<Shop_NewItemEquipped>(this, &ShopBuyOffer::OnEquipped);
    Msg::AddListener<Shop_ViewItems>(this, &ShopBuyOffer::OnViewItems);
    Msg::AddListener<Shop_CloseShopMsg>(this, &ShopBuyOffer::OnClose);
    // Closes the panel at start, whatever state it was set up in.
    Hide();
}

void ShopBuyOffer::OnBuyItemView(Shop_BuyItemView& m) {
    ShopItem* offered = m.item.Get();
    // A usable item needs no purchase, so viewing one also takes away an offer left from the item
    // before.
    if (!offered || offered->IsUseable()) return Hide();
    item = offered;
    if (BuyButton) BuyButton->SetActive(offered->CanBeBought);
    if (PriceText) PriceText->SetText(std::to_string(offered->BuyPrice));
    if (NotForSaleText) {
        // Shown exactly when the buy button is not, since both follow CanBeBought.
        NotForSaleText->gameObject()->SetActive(!offered->CanBeBought);
        NotForSaleText->SetText(offered->CantBeBoughtText.empty() ? std::string("NOT FOR SALE") : offered->CantBeBoughtText);
    }
    // Opened last, once the texts belong to the new item.
    if (Panel) Panel->SetActive(true);
}

void ShopBuyOffer::OnEquipped(Shop_NewItemEquipped&) { Hide(); }
void ShopBuyOffer::OnViewItems(Shop_ViewItems&) { Hide(); }
void ShopBuyOffer::OnClose(Shop_CloseShopMsg&) { Hide(); }

void ShopBuyOffer::OnBuyButton() {
    // Buy() checks the right and the balance itself and changes nothing when either fails.
    if (ShopItem* offered = item.Get()) offered->Buy();
}

void ShopBuyOffer::Hide() {
    // With the item cleared, a late press of the buy button does nothing.
    item = nullptr;
    if (Panel) Panel->SetActive(false);
}

}  // namespace heft
