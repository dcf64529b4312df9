/*
 * Switches between landing page and game menu when the game-started message arrives, and holds two
 * small behaviours that hide objects. UIManager publishes itself through instance in Awake and
 * subscribes to the game messages in Start. The other two work on their own: one watches for a
 * press each frame, the other checks the level once.
 */
#include "game/ui/UIManager.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameManager.h"
#include "game/core/GameMessages.h"
#include "game/core/Msg.h"

namespace heft {

SessionStatic<Ref<UIManager>> UIManager::instance;

void UIManager::Reflect(TypeBuilder<UIManager>& t) {
    t.Base<Behaviour>()
        .Field("LandingPage", &UIManager::LandingPage)
        .Field("GameMenu", &UIManager::GameMenu)
        .Method("TurnOff", &UIManager::TurnOff);
}

void UIManager::Awake() { instance = this; }

void UIManager::Start() {
    Msg::AddListener<Game_GameStarted>(this, &UIManager::OnGameStarted);
    Msg::AddListener<Game_GameEnded>(this, &UIManager::OnGameEnded);
    // Sets both screens explicitly, so the active flags saved in the scene do not matter.
    if (GameObject* p = LandingPage.Get()) p->SetActive(true);
    if (GameObject* m = GameMenu.Get()) m->SetActive(false);
}

void UIManager::OnGameStarted(Game_GameStarted&) {
    if (GameObject* p = LandingPage.Get()) p->SetActive(false);
    if (GameObject* m = GameMenu.Get()) m->SetActive(true);
}

// Subscribed but empty: the end of the game leaves both screens as they are.
void UIManager::OnGameEnded(Game_GameEnded&) {}

void UI_TapToDisable::Reflect(TypeBuilder<UI_TapToDisable>& t) {
    t.Base<Behaviour>().Field("objects", &UI_TapToDisable::objects);
}

void UI_TapToDisable::Update() {
    bool down = Input::GetMouseButtonDown(0);
    // Touches are checked only if the mouse button did not go down; the loop ends at the first
    // touch that began this frame.
    for (int i = 0; !down && i < Input::touchCount(); ++i) down = Input::GetTouch(i).phase == TouchPhase::Began;
    if (!down) return;
    for (const Ref<GameObject>& r : objects) {
        if (GameObject* o = r.Get()) o->SetActive(false);
    }
}

void UI_TurnOffAfterLevels::Reflect(TypeBuilder<UI_TurnOffAfterLevels>& t) {
    t.Base<Behaviour>().Field("Level", &UI_TurnOffAfterLevels::Level);
}

void UI_TurnOffAfterLevels::Start() {
    // With Level 3, level 3 stays visible (3 < 3 is false) and level 4 is hidden.
    if (Level < GameManager::CurrentLevel()) gameObject()->SetActive(false);
}

}  // namespace heft
