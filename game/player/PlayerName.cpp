/*
 * Loads the stored player name into the input field at start and writes each change back through
 * PlayerPrefs.
 */
#include "game/player/PlayerName.h"

#include "engine/platform/PlayerPrefs.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/InputField.h"

namespace heft {

void PlayerName::Reflect(TypeBuilder<PlayerName>& t) {
    t.Base<Behaviour>()
        .Field("inputField", &PlayerName::inputField)
        .Method("OnValueChanged", &PlayerName::OnValueChanged);
}

std::string PlayerName::Player_Name() { return PlayerPrefs::GetString(kKey, kDefault); }
void PlayerName::SetPlayer_Name(const std::string& name) { PlayerPrefs::SetString(kKey, name); }

void PlayerName::OnValueChanged(const std::string& text) { SetPlayer_Name(text); }

void PlayerName::Start() {
    // Filling the field without a notification keeps OnValueChanged from saving the default text
    // as if the player had typed it.
    if (InputField* f = inputField.Get()) f->SetTextWithoutNotify(Player_Name());
}

}  // namespace heft
