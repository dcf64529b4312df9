#pragma once
// The character's body size: one value from 0 (thin) to 1 (fat), set with the on-screen
// slider and pushed to every size-dependent part through OnSliderChanged. Listeners are
// told the new value before CurrentValue holds it.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/core/CallbackList.h"
#include "game/utility/FloatLerp.h"

namespace heft {

template <class T>
class TypeBuilder;
class Player;
class Collider;
class ParticleSystem;
class PlayerScaler;
class SliderManager_Slider;

class PlayerSlider final : public Behaviour {
public:
    static void Reflect(TypeBuilder<PlayerSlider>& t);

    // Every size-dependent part of a level listens (dozens on some levels), and the
    // movement states join once the run starts, which may be mid-level (after an offer):
    // the list has its room from the start.
    PlayerSlider() { OnSliderChanged.Reserve(64); }

    Ref<Player> player;
    float CurrentValue = 0.5f;
    float CurrentLimit = 1.0f;
    CallbackList<float> OnSliderChanged;
    Ref<ParticleSystem> particle;
    float FTUEValue = 0.0f;
    FloatLerp FTUELerp;

    float GetValue() const { return CurrentValue; }
    // Sets the size at once (the body scale does not smooth), kept under the cap.
    void ForceSlider(float value);
    // The cap applies from the next slider move; the current value stays.
    void SetLimit(float limit);
    void RemoveLimit();
    // Loops the hint slider from the current value to `value` until the next change.
    void ShowFTUE(float value);
    void OpenSlider();
    void CloseSlider();
    void ShowSlider(bool active);
    void SetSliderInput(bool interactable);

    // The change path, run for every value the main slider reports.
    void OnValueChanged(float value);

    bool showingFTUE() const { return showingFTUE_; }

    // The slider a part of the character listens to: in its parents, else the current
    // player's.
    static PlayerSlider* For(const Component* part);
    // The current player's slider (null without a player).
    static PlayerSlider* Current();
    // The slider of the player that owns a collider tagged "Player" (null otherwise).
    static PlayerSlider* OfPlayerCollider(const Collider& other);
    // The on-screen slider set, fetched from SliderManager on first use (null without one).
    SliderManager_Slider* sliderSet();

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void HideFTUE();
    PlayerScaler* Scaler() const;

    Ref<SliderManager_Slider> sliderSet_;
    bool fetched_ = false;
    bool showingFTUE_ = false;
    int listener_ = 0;  // handle on the main slider's onValueChanged
};

}  // namespace heft
