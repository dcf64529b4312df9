/*
 * Shows and hides the menu's view object through static calls that act on the instance registered
 * in Awake. Without an instance these calls do nothing. ShouldRestart only sets a flag, which
 * CloseMenu reads later.
 */
#include "game/debug/DebugMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/reflect/TypeBuilder.h"

namespace heft {

SessionStatic<Ref<DebugMenu>> DebugMenu::instance;

void DebugMenu::Awake() { instance = this; }

void DebugMenu::OpenMenu() {
    DebugMenu* m = instance.Get();
    // CanOpenMenu blocks opening only; CloseMenu works without it.
    if (!m || !m->CanOpenMenu) return;
    if (GameObject* v = m->ViewObject.Get()) v->SetActive(true);
}

void DebugMenu::ShouldRestart() {
    if (DebugMenu* m = instance.Get()) m->shouldRestart = true;
}

void DebugMenu::CloseMenu() {
    DebugMenu* m = instance.Get();
    if (!m) return;
    // Scene 0 is requested here, at closing, so several controls can ask for a restart and cause
    // one load.
    if (m->shouldRestart) SceneManager::LoadScene(0);
    if (GameObject* v = m->ViewObject.Get()) v->SetActive(false);
}

bool DebugMenu::isOpen() const {
    const GameObject* v = ViewObject.Get();
    return v && v->activeSelf();
}

void DebugMenu::Reflect(TypeBuilder<DebugMenu>& t) {
    t.Base<Behaviour>()
        .Field("CanOpenMenu", &DebugMenu::CanOpenMenu)
        .Field("ViewObject", &DebugMenu::ViewObject)
        .Method("Open", &DebugMenu::Open)
        .Method("Close", &DebugMenu::Close);
}

}  // namespace heft
