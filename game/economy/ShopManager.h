#pragma once
// The shop screen: opening it announces itself, shows the screen and opens the tab of the
// item's type (a random type without an item). While open, each newly opened type tab
// asks for its equipped item to be previewed.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"
#include "engine/data/Dictionary.h"
#include "game/economy/ShopItem.h"
#include "game/ui/Tab.h"

namespace heft {

using ShopTypeTabDictionary = Dictionary<ShopItemType, Ref<Tab>>;

class ShopManager final : public Behaviour {
public:
    static void Reflect(TypeBuilder<ShopManager>& t);
    static SessionStatic<Ref<ShopManager>> instance;

    bool OpenOnStart = false;
    Ref<GameObject> ShopView;
    ShopTypeTabDictionary shopItemTypeTabdictionary;

    void OpenShop() { OpenShop(nullptr); }
    void OpenShop(ShopItem* item);
    void CloseShop();
    bool IsOpen() const { return open_; }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OpenOnStartNow() { OpenShop(nullptr); }
    bool open_ = false;
    Ref<Tab> viewedTab_;
};

}  // namespace heft
