/*
 * Writes the level label once at start and switches its own object off when the kill-all-enemies
 * message arrives. A level number that changes later is not picked up.
 */
#include "game/ui/LevelDisplay.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/Msg.h"

namespace heft {

void LevelDisplay::Start() {
    // With startingText "Level ", current level 4 and extra 1, the label reads "Level 5".
    if (Text* text = levelText.Get()) text->SetText(startingText + std::to_string(GameManager::CurrentLevel() + extra));
    Msg::AddListener("GameMode_KillAllEnemies_Msg_Activated",
                     Msg::MessageHandleDelegate(this, &LevelDisplay::OnKillAllEnemiesActivated));
}

void LevelDisplay::OnKillAllEnemiesActivated(Message&) { gameObject()->SetActive(false); }

void LevelDisplay::Reflect(TypeBuilder<LevelDisplay>& t) {
    t.Base<Behaviour>()
        .Field("levelText", &LevelDisplay::levelText)
        .Field("startingText", &LevelDisplay::startingText)
        .Field("extra", &LevelDisplay::extra);
}

}  // namespace heft
