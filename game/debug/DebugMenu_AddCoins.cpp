/*
 * Keeps the amount typed into a field and passes it to ResourceManager as coins when the button is
 * pressed, then reports it through DebugMenu_Text.
 */
#include "game/debug/DebugMenu_AddCoins.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/debug/DebugMenu_Text.h"
#include "game/economy/ResourceManager.h"
#include "game/utility/NumberText.h"

namespace heft {

// Text that is no whole number counts as 0.
void DebugMenu_AddCoins::OnValueChanged(const std::string& text) {
    // Cleared first so that an earlier amount does not survive text that fails to parse.
    CurrentCoins = 0;
    ParseNumber(text, CurrentCoins);
}

void DebugMenu_AddCoins::OnButtonPressed() {
    // The amount is kept afterwards: typing 50 and pressing twice passes 50 twice.
    if (ResourceManager* r = ResourceManager::instance.Get()) r->AddResource(ResourceType::Coin, CurrentCoins);
    DebugMenu_Text::SetText("Added " + std::to_string(CurrentCoins) + " Coins");
}

void DebugMenu_AddCoins::Reflect(TypeBuilder<DebugMenu_AddCoins>& t) {
    t.Base<Behaviour>()
        .Field("CurrentCoins", &DebugMenu_AddCoins::CurrentCoins)
        .Method("OnValueChanged", &DebugMenu_AddCoins::OnValueChanged)
        .Method("OnButtonPressed", &DebugMenu_AddCoins::OnButtonPressed);
}

}  // namespace heft
