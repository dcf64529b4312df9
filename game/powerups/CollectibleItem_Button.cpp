/*
 * Hands out a pickup through one of two buttons, chosen by FirstTime(). Initialize stores the
 * owner's callback, shows one button, hides the other and keeps the view off until OnEnterArea.
 * The free button calls Give directly, while the other goes through RvVideo, which was given a
 * callback that leads to Give. Initialize therefore has to run before either button can pay out.
 */
#include "game/powerups/CollectibleItem_Button.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/ads/RvVideo.h"

namespace heft {

void CollectibleItem_Button::Reflect(TypeBuilder<CollectibleItem_Button>& t) {
    t.Base<CollectibleItem>()
        .Field("View", &CollectibleItem_Button::View)
        .Field("rvVideo", &CollectibleItem_Button::rvVideo)
        .Field("FreeButton", &CollectibleItem_Button::FreeButton)
        .Field("RvButton", &CollectibleItem_Button::RvButton)
        .Method("OnFreeButtonPressed", &CollectibleItem_Button::OnFreeButtonPressed)
        .Method("OnRvButtonPressed", &CollectibleItem_Button::OnRvButtonPressed);
}

void CollectibleItem_Button::Initialize(Action collected) {
    onCollected = std::move(collected);
    const bool free = FirstTime();
    if (GameObject* b = FreeButton.Get()) b->SetActive(free);
    if (GameObject* b = RvButton.Get()) b->SetActive(!free);
    if (GameObject* v = View.Get()) v->SetActive(false);
    if (RvVideo* r = rvVideo.Get()) {
        // The callback tests the Ref before using it, so it does nothing once Get() returns null.
        Ref<CollectibleItem_Button> self(this);
        r->Initialize([self] { if (auto* b = self.Get()) b->Give(); });
    }
}

void CollectibleItem_Button::OnEnterArea() {
    if (GameObject* v = View.Get()) v->SetActive(true);
}

void CollectibleItem_Button::OnExitArea() {
    if (GameObject* v = View.Get()) v->SetActive(false);
}

void CollectibleItem_Button::OnFreeButtonPressed() {
    if (FirstTime()) Give();  // a free button left over after the free use gives nothing
}

void CollectibleItem_Button::OnRvButtonPressed() {
    if (RvVideo* r = rvVideo.Get()) r->OnRVButtonClicked();
}

void CollectibleItem_Button::Give() {
    // The owner's callback runs first, so it still sees the old FirstTime() value.
    if (onCollected) onCollected();
    gameObject()->SetActive(false);
    SetFirstTime(false);
}

}  // namespace heft
