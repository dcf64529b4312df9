/*
 * Answers the game core's questions about input by asking the engine's Input and EventSystem
 * afresh on each call.
 */
#include "game/core/GameInput.h"

#include "engine/core/SessionState.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"

namespace heft {

namespace {
SessionStatic<GameInput::SelectionQuery> g_selection{nullptr};
}

bool GameInput::PointerDown() {
    if (Input::GetMouseButtonDown(0)) return true;
    // Looks at every touch, so a second finger landing while the first is held counts as well.
    for (int i = 0; i < Input::touchCount(); ++i)
        if (Input::GetTouch(i).phase == TouchPhase::Began) return true;
    return false;
}
bool GameInput::GetKey(KeyCode key) { return Input::GetKey(key); }
bool GameInput::GetKeyDown(KeyCode key) { return Input::GetKeyDown(key); }
bool GameInput::UISelected() {
    // A query that is set replaces the event system entirely; setting null brings it back.
    if (g_selection) return g_selection();
    EventSystem* es = EventSystem::current();
    return es && es->currentSelectedGameObject() != nullptr;
}
void GameInput::SetSelectionQuery(SelectionQuery query) { g_selection = query; }

}  // namespace heft
