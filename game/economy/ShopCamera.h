#pragma once
// The 3D preview of the item being looked at in the shop. It only shows items between
// the shop's open and close messages; each new item first lets the current preview kind
// clean up.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"
#include "engine/data/AssetRef.h"
#include "game/economy/ShopCameraDisplayParam.h"
#include "game/economy/ShopItem.h"
#include "game/economy/ShopItemDisplay.h"

namespace heft {

struct Shop_OpenShopMsg;
struct Shop_CloseShopMsg;
struct Shop_ViewItems;
struct Shop_ViewShopItem;
struct Shop_NewItemEquipped;
struct Shop_BuyItemView;

class ShopCamera final : public Behaviour {
public:
    static void Reflect(TypeBuilder<ShopCamera>& t);
    static SessionStatic<Ref<ShopCamera>> instance;

    Ref<GameObject> View;
    ShopCameraDisplayParam displayParams;
    AssetRef<ShopItemDisplay> currentDisplay;
    AssetRef<ShopItem> shopItem;
    bool IsOpen() const { return open; }

    void ViewItem(ShopItem* item);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnOpen(Shop_OpenShopMsg& m);
    void OnClose(Shop_CloseShopMsg& m);
    void OnViewItems(Shop_ViewItems& m);
    void OnViewShopItem(Shop_ViewShopItem& m);
    void OnNewItemEquipped(Shop_NewItemEquipped& m);
    void OnBuyItemView(Shop_BuyItemView& m);

private:
    bool open = false;
};

}  // namespace heft
