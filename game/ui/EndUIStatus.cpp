#include "game/ui/EndUIStatus.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameMessages.h"
#include "game/core/Msg.h"
#include "game/economy/ShopTryOutUI.h"
#include "game/economy/ShopTryoutMessages.h"
#include "game/ui/UIAnimation.h"

namespace heft {

void EndUIStatus::Start() {
    Msg::AddListener<Game_GameEnded>(this, &EndUIStatus::OnGameEnded);
    Msg::AddListener<Shop_Tryout_InitializeDone>(this, &EndUIStatus::OnTryoutDone);
}

void EndUIStatus::OnGameEnded(Game_GameEnded& message) {
    UIAnimation* menu = message.success ? winMenu.Get() : loseMenu.Get();
    if (!menu) {
        // A screen without its panel must not strand the player before the continue menu.
        Debug::LogWarning(Str("EndUIStatus on '", gameObject()->name(), "': no ", message.success ? "winMenu" : "loseMenu",
                              " set; continuing without a panel"));
        PanelOpened();
        return;
    }
    // The callback holds only a handle: the panel may outlive this component.
    Ref<EndUIStatus> self(this);
    menu->Open([self] {
        if (EndUIStatus* status = self.Get()) status->PanelOpened();
        else Msg::Queue<Game_ContinueButtonMsg>();
    });
}

void EndUIStatus::PanelOpened() {
    if (!ShopTryOutUI::instance) {
        Msg::Queue<Game_ContinueButtonMsg>();
        return;
    }
    // The offer step starts on the next frame, once every listener of the run's end
    // (the try-out deciding which offer is due among them) has had it.
    tryoutDue_ = true;
}

void EndUIStatus::Update() {
    if (!tryoutDue_) return;
    tryoutDue_ = false;
    ShopTryOutUI* tryout = ShopTryOutUI::instance.Get();
    if (!tryout) {
        Msg::Queue<Game_ContinueButtonMsg>();
        return;
    }
    tryoutRunning_ = true;
    tryout->Initialize();
}

void EndUIStatus::OnTryoutDone(Shop_Tryout_InitializeDone&) {
    if (!tryoutRunning_) return;
    tryoutRunning_ = false;
    Msg::Queue<Game_ContinueButtonMsg>();
}

void EndUIStatus::Reflect(TypeBuilder<EndUIStatus>& t) {
    t.Base<Behaviour>().Field("winMenu", &EndUIStatus::winMenu).Field("loseMenu", &EndUIStatus::loseMenu);
}

}  // namespace heft
