/*
 * Plays one shake at a time: Shake starts the interpolator and raises activated_, Update copies
 * the value to the rectangle while the flag is up, and the interpolator's completion callback
 * lowers it.
 */
#include "game/ui/UIShake.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

namespace heft {

void UIShake::Reflect(TypeBuilder<UIShake>& t) {
    t.Base<Behaviour>()
        .Field("rect", &UIShake::rect)
        .Field("ShakeLerp", &UIShake::ShakeLerp)
        .Method("Shake", &UIShake::Shake);
}

void UIShake::Shake() {
    if (activated_) return;
    ShakeLerp.Start([this] { activated_ = false; });
    activated_ = true;
}

void UIShake::Update() {
    if (!activated_) return;
    const Vector3 v = ShakeLerp.GetValue();
    if (RectTransform* r = rect.Get()) r->SetAnchoredPosition({v.x, v.y});
}

}  // namespace heft
