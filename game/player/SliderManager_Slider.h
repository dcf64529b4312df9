#pragma once
// One on-screen slider look: the main slider, the hint slider, the cap bar, the shake and
// the open/close animation. It hides itself when the run ends.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class Slider;
class Slider_Custom;
class UIShake;
class UIAnimation;
struct Game_GameEnded;

class SliderManager_Slider final : public Behaviour {
public:
    static void Reflect(TypeBuilder<SliderManager_Slider>& t);

    Ref<Slider_Custom> slider;   // runs from 0 to 1
    Ref<Slider> ftueSlider;      // not interactive: shows the hint
    Ref<Slider> limitSlider;     // shows the cap (its value is 1 - cap)
    Ref<UIShake> sliderShake;
    Ref<UIAnimation> sliderAnimation;

    void Shake();
    void Start() override;
    void OnGameEnded(Game_GameEnded& message);
};

}  // namespace heft
