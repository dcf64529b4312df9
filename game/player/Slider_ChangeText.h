#pragma once
// A label naming the size band: "small", "Medium" or "BIG".
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace heft {

template <class T>
class TypeBuilder;
class Text;
class PlayerSlider;

class Slider_ChangeText final : public Behaviour {
public:
    static void Reflect(TypeBuilder<Slider_ChangeText>& t);

    Ref<Text> text;

    static const char* BandName(float t);
    void OnSliderChange(float t);
    void Start() override;
    void OnDestroy() override;

private:
    Ref<PlayerSlider> listened_;
};

}  // namespace heft
