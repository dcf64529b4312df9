/*
 * Holds the player still until the size slider reaches a wanted band. OnActivate stops movement,
 * hides the joystick and listens to the slider; Onslider checks each new size and, on the first
 * match, undoes this and reports Done. waiting_ is true exactly while the slider is being listened
 * to.
 */
#include "game/ftue/PlayerUtility_FtueControl.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/Player.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerSlider.h"
#include "game/player/TouchJoystick.h"

namespace heft {

void PlayerUtility_FtueControl::Reflect(TypeBuilder<PlayerUtility_FtueControl>& t) { t.Base<PlayerUtility>(); }

float PlayerUtility_FtueControl::GetValue(FtueType type) {
    switch (type) {
        case FtueType::GoBig: return 1.0f;
        case FtueType::GoMid: return 0.5f;
        case FtueType::GoSmall: return 0.0f;
    }
    return 0.5f;
}

// The bands leave gaps: 0.3 and 0.7 satisfy no type, while 0.8 already counts as big.
bool PlayerUtility_FtueControl::InBand(FtueType type, float v) {
    switch (type) {
        case FtueType::GoBig: return v >= BigFrom;
        case FtueType::GoSmall: return v <= SmallTo;
        case FtueType::GoMid: return v >= MidFrom && v <= MidTo;
    }
    return false;
}

void PlayerUtility_FtueControl::OnActivate(Utility_Data& data) {
    auto* d = dynamic_cast<UtilityData_FtueControl*>(&data);
    Player* p = player.Get();
    if (!d || !p) return;
    PlayerSlider* s = p->slider.Get();
    // Without a slider nothing could ever release the player: leave it running.
    if (!s) return;
    if (PlayerMovement* m = p->movement.Get()) m->SetState(&m->noneMovement);
    size_ = s->GetValue();
    ftueType_ = d->ftueType;
    if (TouchJoystick* j = PlayerMovement::JoystickOf(p)) {
        j->gameObject()->SetActive(false);
        j->ResetInput();
    }
    // Set before the listener is added, because Onslider ignores every change while it is false.
    waiting_ = true;
    s->OnSliderChanged.Add(this, &PlayerUtility_FtueControl::Onslider);
    s->ShowFTUE(GetValue(ftueType_));
}

void PlayerUtility_FtueControl::Onslider(float newSize) {
    if (!waiting_ || !GetValidation(newSize)) return;
    // Comes first so that a slider change during the steps below cannot finish the step twice.
    StopListening();
    Player* p = player.Get();
    if (p) {
        // Movement goes to the normal state, whichever state was active before the step.
        if (PlayerMovement* m = p->movement.Get()) m->SetState(&m->normalImprovedMovement);
        if (TouchJoystick* j = PlayerMovement::JoystickOf(p)) {
            j->gameObject()->SetActive(true);
            j->ResetInput();
        }
    }
    Done();
}

void PlayerUtility_FtueControl::StopListening() {
    waiting_ = false;
    if (Player* p = player.Get())
        if (PlayerSlider* s = p->slider.Get()) s->OnSliderChanged.Remove(this, &PlayerUtility_FtueControl::Onslider);
}

void PlayerUtility_FtueControl::OnDestroy() {
    // Still waiting means the slider holds a callback into this object, which must go before the
    // object does.
    if (waiting_) StopListening();
}

}  // namespace heft
