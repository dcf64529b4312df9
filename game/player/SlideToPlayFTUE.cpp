#include "game/player/SlideToPlayFTUE.h"

#include <cmath>

#include "engine/math/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Slider.h"

namespace heft {

void SlideToPlayFTUE::Reflect(TypeBuilder<SlideToPlayFTUE>& t) {
    t.Base<Behaviour>()
        .Field("slider", &SlideToPlayFTUE::slider)
        .Field("sliderLerp", &SlideToPlayFTUE::sliderLerp)
        .Field("Randomize", &SlideToPlayFTUE::Randomize)
        .Field("startFrom", &SlideToPlayFTUE::startFrom);
}

// By handle: a copy of this component made later must not call into a destroyed one.
Action SlideToPlayFTUE::SwingDone() {
    return [self = Ref<SlideToPlayFTUE>(this)] {
        if (SlideToPlayFTUE* s = self.Get()) s->OnSwingDone();
    };
}

void SlideToPlayFTUE::Start() {
    targetValue_ = Randomize ? static_cast<float>(Random::Range(0, 2)) : 1.0f - startFrom;
    sliderLerp.SetDuration(FirstDuration);
    sliderLerp.Start(startFrom, targetValue_, SwingDone());
}

void SlideToPlayFTUE::OnSwingDone() {
    const float end = sliderLerp.To;
    swungTo_ = end;
    swung_ = true;
    sliderLerp.SetDuration(SwingDuration);
    sliderLerp.Start(end, std::fabs(1.0f - end), SwingDone());
}

void SlideToPlayFTUE::Update() {
    float v = sliderLerp.GetValue();
    // The swing restarted inside that read, which then answers with the new end: this
    // frame still shows the end just reached.
    if (swung_) {
        v = swungTo_;
        swung_ = false;
    }
    if (Slider* s = slider.Get()) s->SetValueWithoutNotify(v);
}

}  // namespace heft
