#pragma once
// One open tab at a time: opening a tab closes the current one and its menu.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"
#include "engine/data/Dictionary.h"
#include "game/ui/Tab.h"
#include "game/ui/TabMenu.h"

namespace heft {

using TabDictionary = Dictionary<Ref<Tab>, Ref<TabMenu>>;

class TabsManager final : public Behaviour {
public:
    static void Reflect(TypeBuilder<TabsManager>& t);
    static SessionStatic<Ref<TabsManager>> instance;

    TabDictionary dictionary;

    void OpenTab(Tab* tab);
    Tab* CurrentTab() const { return currentTab.first.Get(); }

    void Awake() override;
    void OnDestroy() override;

private:
    std::pair<Ref<Tab>, Ref<TabMenu>> currentTab;
};

}  // namespace heft
