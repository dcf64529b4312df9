/*
 * Turns values from the on-screen slider into one capped size and broadcasts it. Start hooks a
 * callback to the main slider, and each reported value then runs through OnValueChanged, which
 * caps it, writes it back, notifies the listeners and stores it. ForceSlider does the same for
 * values set by code and also sets the body scale directly. The widgets are reached through a
 * slider set that is looked up once; without it the size value still changes and is still
 * broadcast.
 */
#include "game/player/PlayerSlider.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Slider.h"
#include "game/player/Player.h"
#include "game/player/PlayerScaler.h"
#include "game/player/SliderManager.h"
#include "game/player/SliderManager_Slider.h"
#include "game/player/Slider_Custom.h"
#include "game/ui/UIAnimation.h"
#include "game/utility/Vibrator.h"

namespace heft {

void PlayerSlider::Reflect(TypeBuilder<PlayerSlider>& t) {
    t.Base<Behaviour>()
        .Field("player", &PlayerSlider::player)
        .Field("CurrentValue", &PlayerSlider::CurrentValue)
        .Field("CurrentLimit", &PlayerSlider::CurrentLimit)
        .Field("particle", &PlayerSlider::particle)
        .Field("FTUEValue", &PlayerSlider::FTUEValue)
        .Field("FTUELerp", &PlayerSlider::FTUELerp)
        .Method("ForceSlider", &PlayerSlider::ForceSlider)
        .Method("SetLimit", &PlayerSlider::SetLimit)
        .Method("RemoveLimit", &PlayerSlider::RemoveLimit)
        .Method("ShowFTUE", &PlayerSlider::ShowFTUE)
        .Method("OpenSlider", &PlayerSlider::OpenSlider)
        .Method("CloseSlider", &PlayerSlider::CloseSlider)
        .Method("ShowSlider", &PlayerSlider::ShowSlider)
        .Method("SetSliderInput", &PlayerSlider::SetSliderInput);
}

PlayerSlider* PlayerSlider::Current() {
    Player* p = Player::instance.Get();
    return p ? p->slider.Get() : nullptr;
}

namespace {
// The slider of the character `g` belongs to; null when it is not under one.
PlayerSlider* SliderAbove(const GameObject* g) {
    if (!g) return nullptr;
    // A PlayerSlider found in the parents wins over the one a Player in the parents refers to.
    if (PlayerSlider* s = g->GetComponentInParent<PlayerSlider>()) return s;
    if (Player* p = g->GetComponentInParent<Player>()) return p->slider.Get();
    return nullptr;
}
}  // namespace

// A null part goes straight to the current player's slider. The result can still be null, so
// callers test it before subscribing.
PlayerSlider* PlayerSlider::For(const Component* part) {
    if (PlayerSlider* s = SliderAbove(part ? part->gameObject() : nullptr)) return s;
    return Current();
}

PlayerSlider* PlayerSlider::OfPlayerCollider(const Collider& other) {
    // The tag is tested first, so an untagged collider gives null even when it sits under a
    // player.
    if (!other.CompareTag("Player")) return nullptr;
    // The mover object is detached from the character's hierarchy: then it is the current player.
    if (PlayerSlider* s = SliderAbove(other.gameObject())) return s;
    return Current();
}

// Prefers the scaler the player refers to and searches the children only when the player or that
// reference is empty.
PlayerScaler* PlayerSlider::Scaler() const {
    if (Player* p = player.Get())
        if (PlayerScaler* s = p->scaler.Get()) return s;
    return gameObject()->GetComponentInChildren<PlayerScaler>(true);
}

SliderManager_Slider* PlayerSlider::sliderSet() {
    if (!fetched_) {
        // Set before the lookup, so a failed one is logged once and not repeated. The first call
        // must therefore come after SliderManager::instance is filled, or the set stays null for
        // this component.
        fetched_ = true;
        if (SliderManager* m = SliderManager::instance.Get()) sliderSet_ = m->GetSlider();
        if (!sliderSet_) Debug::LogError("PlayerSlider: no SliderManager with a slider set in the scene; the size slider is off");
    }
    return sliderSet_.Get();
}

void PlayerSlider::Start() {
    if (SliderManager_Slider* set = sliderSet()) {
        if (Slider_Custom* s = set->slider.Get()) {
            // The callback holds a Ref and tests it instead of using a raw this, because the
            // slider is a separate object that can still report values when this component is
            // gone.
            Ref<PlayerSlider> self(this);
            listener_ = s->onValueChanged.AddListener([self](float v) {
                if (PlayerSlider* p = self.Get()) p->OnValueChanged(v);
            });
        }
        // Clears the limit bar without setting off its change listeners.
        if (Slider* limit = set->limitSlider.Get()) limit->SetValueWithoutNotify(0.0f);
    }
    // Runs the whole change path once, whether or not a slider was found. Parts that have already
    // subscribed receive 0.5 here; later ones must set their own starting state.
    OnValueChanged(0.5f);
}

void PlayerSlider::OnDestroy() {
    // Zero means no listener was added. The handle goes back to zero at the end, so a second call
    // does nothing.
    if (listener_ == 0) return;
    if (SliderManager_Slider* set = sliderSet_.Get())
        if (Slider_Custom* s = set->slider.Get()) s->onValueChanged.RemoveListener(listener_);
    listener_ = 0;
}

void PlayerSlider::OnValueChanged(float value) {
    SliderManager_Slider* set = sliderSet();
    // A value over the cap is not dropped but replaced: with a limit of 0.7, a drag to 0.9 shakes
    // the slider, vibrates and carries on as 0.7.
    if (value > CurrentLimit) {
        if (set) set->Shake();
        Vibrator::Vibrate(30);
        value = CurrentLimit;
    }
    // Puts the handle back at the capped value. Notifying here would call this method again from
    // inside itself.
    if (set)
        if (Slider_Custom* s = set->slider.Get()) s->SetValueWithoutNotify(value);
    OnSliderChanged.Invoke(value);
    if (ParticleSystem* p = particle.Get()) p->Play();
    CurrentValue = value;
    // Any pass through this path ends the hint, including one that leaves the size unchanged.
    if (showingFTUE_) HideFTUE();
}

void PlayerSlider::ForceSlider(float value) {
    // Capping before the slider is touched means the change path finds nothing over the limit, so
    // there is no shake or vibration.
    const float v = std::min(CurrentLimit, value);
    if (SliderManager_Slider* set = sliderSet())
        if (Slider_Custom* s = set->slider.Get()) s->SetValue(v);  // runs the change path when it moves
    if (PlayerScaler* scaler = Scaler()) scaler->ForceSize(v);
    // Covers a slider that is missing or already at v, where the change path does not run. When
    // the slider did move, listeners hear the same value twice and must cope with that.
    OnSliderChanged.Invoke(v);
    CurrentValue = v;
}

void PlayerSlider::SetLimit(float limit) {
    CurrentLimit = limit;
    if (SliderManager_Slider* set = sliderSet())
        if (Slider* bar = set->limitSlider.Get()) {
            // The bar shows the blocked part of the range: a limit of 0.7 sets it to 0.3.
            bar->SetValueWithoutNotify(1.0f - limit);
            bar->gameObject()->SetActive(true);
        }
}

void PlayerSlider::RemoveLimit() {
    // 1 is the top of the size range, so no value within the range is capped.
    CurrentLimit = 1.0f;
    if (SliderManager_Slider* set = sliderSet())
        if (Slider* bar = set->limitSlider.Get()) bar->gameObject()->SetActive(false);
}

void PlayerSlider::ShowFTUE(float value) {
    FTUEValue = value;
    if (SliderManager_Slider* set = sliderSet())
        if (Slider* hint = set->ftueSlider.Get()) hint->gameObject()->SetActive(true);
    showingFTUE_ = true;
    // Loops for as long as the hint shows: each finish starts the run again.
    FTUELerp.Start(CurrentValue, FTUEValue, [this] { FTUELerp.Start(); });
}

void PlayerSlider::HideFTUE() {
    showingFTUE_ = false;
    // Uses the stored reference rather than sliderSet(), as ShowFTUE has already done the lookup
    // before the hint can be showing.
    if (SliderManager_Slider* set = sliderSet_.Get())
        if (Slider* hint = set->ftueSlider.Get()) hint->gameObject()->SetActive(false);
}

void PlayerSlider::Update() {
    // Work is needed only while the hint shows; the main slider reports its changes through its
    // callback.
    if (!showingFTUE_) return;
    const float v = FTUELerp.GetValue();
    // Moves the hint's own slider without notifying, so the animation does not change the body
    // size.
    if (SliderManager_Slider* set = sliderSet_.Get())
        if (Slider* hint = set->ftueSlider.Get()) hint->SetValueWithoutNotify(v);
}

void PlayerSlider::OpenSlider() {
    if (SliderManager_Slider* set = sliderSet())
        if (UIAnimation* a = set->sliderAnimation.Get()) a->Open();
}

void PlayerSlider::CloseSlider() {
    if (SliderManager_Slider* set = sliderSet())
        if (UIAnimation* a = set->sliderAnimation.Get()) a->Close();
}

void PlayerSlider::ShowSlider(bool active) {
    // Hides or shows the main slider's object only; the size and its listeners are not touched.
    if (SliderManager_Slider* set = sliderSet())
        if (Slider_Custom* s = set->slider.Get()) s->gameObject()->SetActive(active);
}

void PlayerSlider::SetSliderInput(bool interactable) {
    if (SliderManager_Slider* set = sliderSet())
        if (Slider_Custom* s = set->slider.Get()) s->SetInteractable(interactable);
}

}  // namespace heft
