/*
 * Shows one item in a grid cell and keeps the cell's look in step with the preview. SetItem fills
 * in the fixed parts and then calls SetState, which switches the state objects on or off; each
 * Shop_ViewShopItem message runs SetState again. A press is passed to the item, which decides
 * between equipping and the purchase view.
 */
#include "game/economy/ShopItemViewer.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/core/Msg.h"
#include "game/economy/ShopItemDisplay.h"
#include "game/economy/ShopMessages.h"

namespace heft {

namespace {
// Lets a cell template leave out any of the state objects.
void Show(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}
}  // namespace

void ShopItemViewer::Reflect(TypeBuilder<ShopItemViewer>& t) {
    t.Base<Behaviour>()
        .Field("myItem", &ShopItemViewer::myItem)
        .Field("shopImage", &ShopItemViewer::shopImage)
        .Field("SelectedStroke", &ShopItemViewer::SelectedStroke)
        .Field("NotSelectedStroke", &ShopItemViewer::NotSelectedStroke)
        .Field("EquippedText", &ShopItemViewer::EquippedText)
        .Field("LockedText", &ShopItemViewer::LockedText)
        .Field("UseText", &ShopItemViewer::UseText)
        .Field("UseableBackground", &ShopItemViewer::UseableBackground)
        .Field("UseableSelectedBackground", &ShopItemViewer::UseableSelectedBackground)
        .Field("NotUseableBackground", &ShopItemViewer::NotUseableBackground)
        .Field("NotUseableSelectedBackground", &ShopItemViewer::NotUseableSelectedBackground)
        .Field("PriceText", &ShopItemViewer::PriceText)
        .Field("PriceRow", &ShopItemViewer::PriceRow)
        .Field("NameText", &ShopItemViewer::NameText)
        .Field("Swatch", &ShopItemViewer::Swatch)
        .Method("OnButtonPressed", &ShopItemViewer::OnButtonPressed);
}

void ShopItemViewer::Start() { Msg::AddListener<Shop_ViewShopItem>(this, &ShopItemViewer::OnViewShopItem); }

void ShopItemViewer::OnViewShopItem(Shop_ViewShopItem& m) { ViewShopItem(m.item.Get()); }

// With a null item the picture and texts keep their old content, while the state is still
// refreshed and shows the cell as locked. A new cell starts unselected.
void ShopItemViewer::SetItem(ShopItem* item) {
    myItem = item;
    if (shopImage && item && item->icon) shopImage->SetSprite(item->icon.Get());
    if (PriceText && item) PriceText->SetText(std::to_string(item->BuyPrice));
    if (NameText && item) NameText->SetText(item->DisplayName.empty() ? item->GetName() : item->DisplayName);
    // Holds a usable colour only when SwatchColour returns true, so the tint is applied under that
    // condition; otherwise the swatch keeps the template's colour.
    Color swatch;
    if (Swatch && item && item->ShopItemDisplay && item->ShopItemDisplay->SwatchColour(swatch)) Swatch->SetColor(swatch);
    SetState(false);
}

// Ownership and equipment are read at the time of the call, so a change shows only after another
// call. Exactly one of the four backgrounds is on. For an owned, selected item that is not
// equipped, SelectedStroke, UseText and UseableSelectedBackground are on and the rest are off.
void ShopItemViewer::SetState(bool selected) {
    ShopItem* item = myItem.Get();
    const bool owned = item && item->IsUseable();
    const bool equipped = item && item->IsEquipped();
    Show(SelectedStroke, selected);
    Show(NotSelectedStroke, !selected);
    Show(EquippedText, equipped);
    Show(LockedText, !owned);
    Show(UseText, owned && !equipped);
    Show(UseableBackground, owned && !selected);
    Show(NotUseableBackground, !owned && !selected);
    Show(UseableSelectedBackground, owned && selected);
    Show(NotUseableSelectedBackground, selected && !owned);
    if (PriceRow) PriceRow->SetActive(!owned);
    else if (PriceText) PriceText->gameObject()->SetActive(!owned);
}

// The null check matters: without it, a message with no item would select a cell that has no item
// either.
void ShopItemViewer::ViewShopItem(ShopItem* selectedItem) { SetState(selectedItem && selectedItem == myItem.Get()); }

void ShopItemViewer::OnButtonPressed() {
    if (ShopItem* item = myItem.Get()) item->OnButtonPressed();
}

}  // namespace heft
