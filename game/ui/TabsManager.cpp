/*
 * Swaps tabs in a fixed order: the old tab and its menu close before the new pair opens, and
 * currentTab keeps both for the next swap.
 */
#include "game/ui/TabsManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace heft {

SessionStatic<Ref<TabsManager>> TabsManager::instance;

void TabsManager::Reflect(TypeBuilder<TabsManager>& t) { t.Base<Behaviour>().Field("dictionary", &TabsManager::dictionary); }

void TabsManager::Awake() { instance = this; }

void TabsManager::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

void TabsManager::OpenTab(Tab* tab) {
    if (!tab) return;
    if (currentTab.first) {
        // Pressing the open tab again changes nothing.
        if (currentTab.first.Get() == tab) return;
        currentTab.first->Close();
        if (currentTab.second) currentTab.second->Close();
    }
    const Ref<TabMenu>* menu = dictionary.Find(Ref<Tab>(tab));
    // A tab without a menu is logged but still opens, with an empty menu reference.
    if (!menu) Debug::LogError("TabsManager: tab '" + tab->gameObject()->name() + "' has no menu");
    currentTab = {Ref<Tab>(tab), menu ? *menu : Ref<TabMenu>()};
    tab->Open();
    if (currentTab.second) currentTab.second->Open();
}

}  // namespace heft
