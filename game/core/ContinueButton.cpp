/*
 * Waits for Game_ContinueButtonMsg and opens the menu it refers to, if that still exists. Start
 * subscribes at once or leaves Register on the bus's start list.
 */
#include "game/core/ContinueButton.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameMessages.h"
#include "game/core/Msg.h"
#include "game/ui/UIAnimation.h"

namespace heft {

void ContinueButton::Start() {
    if (Msg::instance) Register();
    else Msg::CustomStart.Add(this, &ContinueButton::Register);
}

void ContinueButton::Register() {
    // CustomStart may call this again when a later bus starts; the flag keeps it to one
    // subscription.
    if (registered_) return;
    registered_ = true;
    Msg::AddListener<Game_ContinueButtonMsg>(this, &ContinueButton::OnContinue);
}

void ContinueButton::OnContinue(Game_ContinueButtonMsg&) {
    if (UIAnimation* menu = ContinueButtonMenu.Get()) menu->Open();
}

void ContinueButton::Reflect(TypeBuilder<ContinueButton>& t) {
    t.Base<Behaviour>().Field("ContinueButtonMenu", &ContinueButton::ContinueButtonMenu);
}

}  // namespace heft
