#pragma once
// A slider picture that swings by itself between its two ends, showing how the size
// slider is used.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/utility/FloatLerp.h"

namespace heft {

template <class T>
class TypeBuilder;
class Slider;

class SlideToPlayFTUE final : public Behaviour {
public:
    static void Reflect(TypeBuilder<SlideToPlayFTUE>& t);

    static constexpr float FirstDuration = 0.5f;
    static constexpr float SwingDuration = 1.0f;

    Ref<Slider> slider;
    FloatLerp sliderLerp;
    bool Randomize = true;
    float startFrom = 0.5f;

    float targetValue() const { return targetValue_; }

    void Start() override;
    void Update() override;

private:
    void OnSwingDone();
    Action SwingDone();

    float targetValue_ = 0.0f;
    float swungTo_ = 0.0f;
    bool swung_ = false;
};

}  // namespace heft
