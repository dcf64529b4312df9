#include "game/ui/EndUIStatus.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameMessages.h"
#include "game/core/Msg.h"
#include "game/ui/UIAnimation.h"

namespace heft {

void EndUIStatus::Start() { Msg::AddListener<Game_GameEnded>(this, &EndUIStatus::OnGameEnded); }

void EndUIStatus::OnGameEnded(Game_GameEnded& message) {
    UIAnimation* menu = message.success ? winMenu.Get() : loseMenu.Get();
    if (!menu) {
        // A screen without its panel must not strand the player before the continue menu.
        Debug::LogWarning(Str("EndUIStatus on '", gameObject()->name(), "': no ", message.success ? "winMenu" : "loseMenu",
                              " set; continuing without a panel"));
        Msg::Queue<Game_ContinueButtonMsg>();
        return;
    }
    // The callback holds nothing of ours: the panel may outlive this component.
    menu->Open([] { Msg::Queue<Game_ContinueButtonMsg>(); });
}

void EndUIStatus::Reflect(TypeBuilder<EndUIStatus>& t) {
    t.Base<Behaviour>().Field("winMenu", &EndUIStatus::winMenu).Field("loseMenu", &EndUIStatus::loseMenu);
}

}  // namespace heft
