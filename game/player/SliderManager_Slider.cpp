/*
 * Groups the parts of one slider look and takes the whole look off the screen when the run ends.
 * Start subscribes to the game-ended message, whose handler deactivates the object; Shake passes
 * the request on to the shake component.
 */
#include "game/player/SliderManager_Slider.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Slider.h"
#include "game/core/GameMessages.h"
#include "game/core/Msg.h"
#include "game/player/Slider_Custom.h"
#include "game/ui/UIAnimation.h"
#include "game/ui/UIShake.h"

namespace heft {

void SliderManager_Slider::Reflect(TypeBuilder<SliderManager_Slider>& t) {
    t.Base<Behaviour>()
        .Field("slider", &SliderManager_Slider::slider)
        .Field("ftueSlider", &SliderManager_Slider::ftueSlider)
        .Field("limitSlider", &SliderManager_Slider::limitSlider)
        .Field("sliderShake", &SliderManager_Slider::sliderShake)
        .Field("sliderAnimation", &SliderManager_Slider::sliderAnimation);
}

void SliderManager_Slider::Start() { Msg::AddListener<Game_GameEnded>(this, &SliderManager_Slider::OnGameEnded); }

// Nothing in this class switches the object back on.
void SliderManager_Slider::OnGameEnded(Game_GameEnded&) { gameObject()->SetActive(false); }

void SliderManager_Slider::Shake() {
    // The shake is optional: when the reference gives null, the call does nothing.
    if (UIShake* s = sliderShake.Get()) s->Shake();
}

}  // namespace heft
