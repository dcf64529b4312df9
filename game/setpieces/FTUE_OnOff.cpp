/*
 * Blinks a hint by flipping its sprite and two tap marks on a frame count. TurnOn and TurnOff
 * reach the hint registered in Awake and do nothing when there is none.
 */
#include "game/setpieces/FTUE_OnOff.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace heft {

SessionStatic<Ref<FTUE_OnOff>> FTUE_OnOff::instance;

void FTUE_OnOff::Reflect(TypeBuilder<FTUE_OnOff>& t) {
    t.Base<Behaviour>()
        .Field("FTUEObject", &FTUE_OnOff::FTUEObject)
        .Field("image", &FTUE_OnOff::image)
        .Field("OnSprite", &FTUE_OnOff::OnSprite)
        .Field("OffSprite", &FTUE_OnOff::OffSprite)
        .Field("Tap", &FTUE_OnOff::Tap)
        .Field("Tap2", &FTUE_OnOff::Tap2)
        .Field("SkipFrames", &FTUE_OnOff::SkipFrames)
        .Method("TurnFTUE", &FTUE_OnOff::TurnFTUE)
        .Method("SwitchImage", &FTUE_OnOff::SwitchImage);
}

void FTUE_OnOff::Awake() { instance = Ref<FTUE_OnOff>(this); }

void FTUE_OnOff::OnDestroy() {
    // Clears the reference only if it is still this hint, so a hint that registered later stays
    // reachable.
    if (instance.Get() == this) instance = Ref<FTUE_OnOff>();
}

void FTUE_OnOff::TurnOn() {
    if (FTUE_OnOff* f = instance.Get()) f->TurnFTUE(true);
}

void FTUE_OnOff::TurnOff() {
    if (FTUE_OnOff* f = instance.Get()) f->TurnFTUE(false);
}

void FTUE_OnOff::TurnFTUE(bool state) {
    if (GameObject* o = FTUEObject.Get()) o->SetActive(state);
    active_ = state;
    // Flips at once instead of waiting for the count. onImage_ is kept from the last showing, so
    // the first picture can be either one.
    if (state) SwitchImage();
}

void FTUE_OnOff::SwitchImage() {
    const bool was = onImage_;
    onImage_ = !onImage_;
    // The old state picks the sprite: leaving the off state shows OnSprite together with Tap.
    if (Image* i = image.Get()) i->SetSprite(was ? OffSprite.Get() : OnSprite.Get());
    if (GameObject* t = Tap.Get()) t->SetActive(onImage_);
    if (GameObject* t = Tap2.Get()) t->SetActive(!onImage_);
}

void FTUE_OnOff::Update() {
    if (!active_) return;
    if (++currentFrames_ > SkipFrames) {
        SwitchImage();
        currentFrames_ = 0;
    }
}

}  // namespace heft
