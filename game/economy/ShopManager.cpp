/*
 * Opens and closes the shop screen and announces it through queued messages. OpenShop settles on
 * an item type, presses that type's tab and asks for a first preview; Update then watches
 * TabsManager and asks for another when a different type tab becomes current. The two share
 * viewedTab_, the last tab dealt with, while open_ keeps Update idle when the shop is closed.
 */
#include "game/economy/ShopManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/Msg.h"
#include "game/economy/ShopMessages.h"
#include "game/economy/ShopSettings.h"
#include "game/ui/TabsManager.h"

namespace heft {

SessionStatic<Ref<ShopManager>> ShopManager::instance;

void ShopManager::Reflect(TypeBuilder<ShopManager>& t) {
    t.Base<Behaviour>()
        .Field("OpenOnStart", &ShopManager::OpenOnStart)
        .Field("ShopView", &ShopManager::ShopView)
        .Field("shopItemTypeTabdictionary", &ShopManager::shopItemTypeTabdictionary)
        .Method("OpenShop", static_cast<void (ShopManager::*)()>(&ShopManager::OpenShop))
        .Method("CloseShop", &ShopManager::CloseShop);
}

void ShopManager::Awake() { instance = this; }

void ShopManager::OnDestroy() {
    // A newer manager's Awake may already have taken the slot, so it is emptied only if it still
    // points here.
    if (instance.Get() == this) instance = nullptr;
}

void ShopManager::Start() {
    // Waits about one frame's time instead of opening inside Start, when other objects may not
    // have started yet.
    if (OpenOnStart) Invoke(&ShopManager::OpenOnStartNow, Time::deltaTime());
}

void ShopManager::OpenShop(ShopItem* item) {
    const ShopSettings* settings = ShopSettings::instance.Get();
    if (settings && !settings->ShopEnabled) return;
    // The random pick below needs at least one tab; a given item brings its own type and can do
    // without.
    if (shopItemTypeTabdictionary.empty() && !item) return;
    // A screen that cannot be seen now (the start screen it lives on has gone with the run's
    // start) is not opened: its camera and cover would act over the end screen unseen.
    if (Transform* parent = ShopView ? ShopView->transform()->parent() : nullptr;
        parent && !parent->gameObject()->activeInHierarchy()) {
        // The parent is tested, not ShopView itself, because CloseShop leaves the view inactive
        // and the shop could then not be reopened.
        Debug::Log("ShopManager: the shop screen is not on screen now; not opening it");
        return;
    }
    Msg::Queue<Shop_BeforeOpenMsg>();
    if (ShopView) ShopView->SetActive(true);
    ShopItemType type = ShopItemType::Skin;
    if (item) {
        type = item->myType;
    } else {
        auto it = shopItemTypeTabdictionary.begin();
        std::advance(it, Random::Range(0, static_cast<int>(shopItemTypeTabdictionary.size())));
        type = it->first;
    }
    // A type without a tab still opens the shop and leaves the current tab as it is.
    if (const Ref<Tab>* tab = shopItemTypeTabdictionary.Find(type))
        if (*tab) (*tab)->OnButtonPressed();
    open_ = true;
    Msg::Queue<Shop_OpenShopMsg>();
    // The camera listens only once open: the first preview follows the open message.
    viewedTab_ = TabsManager::instance ? TabsManager::instance->CurrentTab() : nullptr;
    if (item) Msg::Queue<Shop_ViewShopItem>(item);
    else Msg::Queue<Shop_ViewItems>(type);
}

void ShopManager::CloseShop() {
    Msg::Queue<Shop_BeforeCloseMsg>();
    if (ShopView) ShopView->SetActive(false);
    open_ = false;
    viewedTab_ = nullptr;
    Msg::Queue<Shop_CloseShopMsg>();
}

void ShopManager::Update() {
    if (!open_) return;
    TabsManager* tabs = TabsManager::instance.Get();
    Tab* current = tabs ? tabs->CurrentTab() : nullptr;
    if (!current || current == viewedTab_.Get()) return;
    // Stored before the search, so a tab that has no type is searched for once, and returning from
    // it to a type tab previews that type again.
    viewedTab_ = current;
    for (auto& [type, tab] : shopItemTypeTabdictionary)
        if (tab.Get() == current) {
            Msg::Queue<Shop_ViewItems>(type);
            return;
        }
}

}  // namespace heft
