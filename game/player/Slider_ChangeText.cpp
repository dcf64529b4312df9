/*
 * Keeps a label in step with the size slider by listening to its change event and writing the name
 * of the band the value falls in.
 */
#include "game/player/Slider_ChangeText.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "game/player/PlayerSlider.h"

namespace heft {

void Slider_ChangeText::Reflect(TypeBuilder<Slider_ChangeText>& t) {
    t.Base<Behaviour>().Field("text", &Slider_ChangeText::text);
}

const char* Slider_ChangeText::BandName(float t) {
    // A band includes its lower edge: 0.29 is small, 0.3 is Medium and 0.7 is BIG.
    if (t < 0.3f) return "small";
    if (t < 0.7f) return "Medium";
    return "BIG";
}

void Slider_ChangeText::Start() {
    // Remembered so that OnDestroy removes the handler from this same slider, without looking one
    // up again.
    listened_ = PlayerSlider::For(this);
    if (PlayerSlider* s = listened_.Get()) s->OnSliderChanged.Add(this, &Slider_ChangeText::OnSliderChange);
}

void Slider_ChangeText::OnDestroy() {
    if (PlayerSlider* s = listened_.Get()) s->OnSliderChanged.Remove(this, &Slider_ChangeText::OnSliderChange);
}

void Slider_ChangeText::OnSliderChange(float t) {
    if (Text* label = text.Get()) label->SetText(BandName(t));
}

}  // namespace heft
