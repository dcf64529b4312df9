#pragma once
// The name of the item the shop camera shows, for the label beside the preview.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class Text;
struct Shop_ViewShopItem;

class ShopItemLabel final : public Behaviour {
public:
    static void Reflect(TypeBuilder<ShopItemLabel>& t);
    Ref<Text> NameText;
    Ref<Text> TitleText;  // the item's kind ("AGENT", "Trail", "DODGE")

    void Start() override;
    void OnViewShopItem(Shop_ViewShopItem& m);
};

}  // namespace heft
