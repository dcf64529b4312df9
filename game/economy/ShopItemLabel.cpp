/*
 * Listens for the previewed item and writes its name and kind into two optional texts.
 */
#include "game/economy/ShopItemLabel.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "game/core/Msg.h"
#include "game/economy/ShopMessages.h"

namespace heft {

void ShopItemLabel::Reflect(TypeBuilder<ShopItemLabel>& t) {
    t.Base<Behaviour>().Field("NameText", &ShopItemLabel::NameText).Field("TitleText", &ShopItemLabel::TitleText);
}

void ShopItemLabel::Start() { Msg::AddListener<Shop_ViewShopItem>(this, &ShopItemLabel::OnViewShopItem); }

// A message without an item leaves the old texts in place. An empty DisplayName falls back to
// Name, as it does in the grid cells.
void ShopItemLabel::OnViewShopItem(Shop_ViewShopItem& m) {
    ShopItem* item = m.item.Get();
    if (!item) return;
    if (NameText) NameText->SetText(item->DisplayName.empty() ? item->GetName() : item->DisplayName);
    if (TitleText) TitleText->SetText(item->GetTitleText());
}

}  // namespace heft
