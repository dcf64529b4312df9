/*
 * Hands one designer-set bool to the current player slider, either when the reflected OnSetInput
 * is called or from Start if SetOnStart is true.
 */
#include "game/player/Player_SetSliderInput.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/player/PlayerSlider.h"

namespace heft {

void Player_SetSliderInput::Reflect(TypeBuilder<Player_SetSliderInput>& t) {
    t.Base<Behaviour>()
        .Field("SliderInputValue", &Player_SetSliderInput::SliderInputValue)
        .Field("SetOnStart", &Player_SetSliderInput::SetOnStart)
        .Method("OnSetInput", &Player_SetSliderInput::OnSetInput);
}

void Player_SetSliderInput::Start() {
    if (SetOnStart) OnSetInput();
}

void Player_SetSliderInput::OnSetInput() {
    // With no current slider the request is dropped, not kept for later.
    if (PlayerSlider* s = PlayerSlider::Current()) s->SetSliderInput(SliderInputValue);
}

}  // namespace heft
