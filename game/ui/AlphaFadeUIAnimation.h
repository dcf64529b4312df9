/*
 * Declares a fade base class and its two concrete forms. The base owns the timing and the cached
 * colour, while a derived class only says where a colour is read and written. Open and close run
 * over time; the forced forms set the end alpha at once.
 */
#pragma once
// Fades only the alpha of an image's or a text's colour; red, green and blue stay as
// read when the fade starts.
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "game/ui/UIAnimation.h"
#include "game/utility/FloatLerp.h"

namespace heft {

class Image;
class Text;

class AlphaFadeUIAnimation : public UIAnimation {
public:
    static void Reflect(TypeBuilder<AlphaFadeUIAnimation>& t);

    float OpenAlha = 1.0f;
    float CloseAlpha = 0.0f;
    // Working copy: Update changes its alpha and SetColor pushes it to the target.
    Color color;
    FloatLerp alphaLerp;

    // Starts from CloseAlpha whatever alpha is on screen at that moment.
    void OnOpen() override { Begin(CloseAlpha, OpenAlha); }
    void OnClose() override { Begin(OpenAlha, CloseAlpha); }
    void OnForceOpen() override { SetAlpha(OpenAlha); }
    void OnForceClose() override { SetAlpha(CloseAlpha); }
    void Update() override;

    virtual Color GetColor() = 0;
    // Takes no argument: implementations write the member color, which must be set beforehand.
    virtual void SetColor() = 0;

private:
    void Begin(float from, float to);
    void SetAlpha(float a);
    void OnLerpDone();
    bool activated_ = false;
};

class ImageAlphaUIAnimation final : public AlphaFadeUIAnimation {
public:
    static void Reflect(TypeBuilder<ImageAlphaUIAnimation>& t);
    Ref<Image> image;
    Color GetColor() override;
    void SetColor() override;
};

class TextAlphaUIAnimation final : public AlphaFadeUIAnimation {
public:
    static void Reflect(TypeBuilder<TextAlphaUIAnimation>& t);
    Ref<Text> text;
    Color GetColor() override;
    void SetColor() override;
};

}  // namespace heft
