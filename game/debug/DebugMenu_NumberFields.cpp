/*
 * Four fields that share one pattern: parse the text into a local, return if that fails, pass the
 * number to GameManager or Configs, and report through DebugMenu_Text. No field loads a scene, so
 * the running level stays as it is.
 */
#include "game/debug/DebugMenu_NumberFields.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/core/Configs.h"
#include "game/core/GameManager.h"
#include "game/core/GamePrefs.h"
#include "game/debug/DebugMenu_Text.h"
#include "game/utility/NumberText.h"

namespace heft {

void DebugMenu_SetLevel::OnValueChanged(const std::string& text) {
    int n = 0;
    // A failed parse also leaves the report line alone, so it still shows the last change that was
    // made.
    if (!ParseNumber(text, n)) return;
    GameManager::SetCurrentLevel(n);
    DebugMenu_Text::SetText("Leve Set to " + std::to_string(n));
}

void DebugMenu_LevelOrder::OnValueChanged(const std::string& text) {
    int n = 0;
    if (!ParseNumber(text, n)) return;
    // The number is passed on without a range check; RemoteSpawner treats an index outside
    // PreDefined as an empty order.
    Configs::SetLevelsIndex(n);
    DebugMenu_Text::SetText("Level Order Changed");
    GamePrefs::DeleteAll();  // progress starts again with the new order
}

void DebugMenu_EnvColorIndex::OnValueChanged(const std::string& text) {
    int n = 0;
    if (!ParseNumber(text, n)) return;
    // Unlike a new level order, a palette change keeps the stored progress.
    Configs::SetEnvColorIndex(n);
    DebugMenu_Text::SetText("Env Color Changed");
}

void DebugMenu_PlayerColorIndex::OnValueChanged(const std::string& text) {
    int n = 0;
    if (!ParseNumber(text, n)) return;
    Configs::SetPlayerColorIndex(n);
    DebugMenu_Text::SetText("Player Color Changed");
}

void DebugMenu_SetLevel::Reflect(TypeBuilder<DebugMenu_SetLevel>& t) {
    t.Base<Behaviour>().Method("OnValueChanged", &DebugMenu_SetLevel::OnValueChanged);
}
void DebugMenu_LevelOrder::Reflect(TypeBuilder<DebugMenu_LevelOrder>& t) {
    t.Base<Behaviour>().Method("OnValueChanged", &DebugMenu_LevelOrder::OnValueChanged);
}
void DebugMenu_EnvColorIndex::Reflect(TypeBuilder<DebugMenu_EnvColorIndex>& t) {
    t.Base<Behaviour>().Method("OnValueChanged", &DebugMenu_EnvColorIndex::OnValueChanged);
}
void DebugMenu_PlayerColorIndex::Reflect(TypeBuilder<DebugMenu_PlayerColorIndex>& t) {
    t.Base<Behaviour>().Method("OnValueChanged", &DebugMenu_PlayerColorIndex::OnValueChanged);
}

}  // namespace heft
