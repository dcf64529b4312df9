/*
 * Shows and hides the panel's scene object. Calls that match IsOpen do nothing, so the flag has to
 * start out matching the scene.
 */
#include "game/ui/TabMenu.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"

namespace heft {

void TabMenu::Reflect(TypeBuilder<TabMenu>& t) { t.Base<Behaviour>().Field("IsOpen", &TabMenu::IsOpen); }

void TabMenu::Open() {
    if (IsOpen) return;
    IsOpen = true;
    gameObject()->SetActive(true);
}

void TabMenu::Close() {
    if (!IsOpen) return;
    IsOpen = false;
    gameObject()->SetActive(false);
}

}  // namespace heft
