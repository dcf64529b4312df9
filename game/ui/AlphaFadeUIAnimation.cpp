/*
 * Drives an alpha fade from a lerp and writes it through GetColor and SetColor, which the image
 * and text classes supply. Begin caches the colour and starts the lerp, Update writes the alpha,
 * and OnLerpDone reports the end.
 */
#include "game/ui/AlphaFadeUIAnimation.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace heft {

void AlphaFadeUIAnimation::Reflect(TypeBuilder<AlphaFadeUIAnimation>& t) {
    t.Base<UIAnimation>()
        .Field("OpenAlha", &AlphaFadeUIAnimation::OpenAlha)
        .Field("CloseAlpha", &AlphaFadeUIAnimation::CloseAlpha)
        .Field("alphaLerp", &AlphaFadeUIAnimation::alphaLerp);
}

void AlphaFadeUIAnimation::Begin(float from, float to) {
    color = GetColor();
    alphaLerp.Start(from, to, [this] { OnLerpDone(); });
    activated_ = true;
}

// The flag drops before Finished, so a fade begun from within Finished is not switched off again.
void AlphaFadeUIAnimation::OnLerpDone() {
    if (!activated_) return;
    activated_ = false;
    Finished();
}

void AlphaFadeUIAnimation::SetAlpha(float a) {
    color = GetColor();
    color.a = a;
    SetColor();
}

void AlphaFadeUIAnimation::Update() {
    if (!activated_) return;
    // When this read completes the fade, the line below still writes the last alpha.
    color.a = alphaLerp.GetValue();
    SetColor();
}

void ImageAlphaUIAnimation::Reflect(TypeBuilder<ImageAlphaUIAnimation>& t) {
    t.Base<AlphaFadeUIAnimation>().Field("image", &ImageAlphaUIAnimation::image);
}
// Without an image the cached colour is returned, so the fade runs and finishes with nothing to
// paint.
Color ImageAlphaUIAnimation::GetColor() { return image ? image->color() : color; }
void ImageAlphaUIAnimation::SetColor() {
    if (Image* i = image.Get()) i->SetColor(color);
}

void TextAlphaUIAnimation::Reflect(TypeBuilder<TextAlphaUIAnimation>& t) {
    t.Base<AlphaFadeUIAnimation>().Field("text", &TextAlphaUIAnimation::text);
}
Color TextAlphaUIAnimation::GetColor() { return text ? text->color() : color; }
void TextAlphaUIAnimation::SetColor() {
    if (Text* x = text.Get()) x->SetColor(color);
}

}  // namespace heft
