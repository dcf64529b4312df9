/*
 * Moves the marker to the pointer on each update and, with ClickEnabled, eases the image's colour
 * towards a target. Button presses and releases only switch the target; the blend carries on from
 * whatever colour it has reached.
 */
#include "game/ui/MousePointerIndicator.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace heft {

void MousePointerIndicator::Reflect(TypeBuilder<MousePointerIndicator>& t) {
    t.Base<Behaviour>()
        .Field("myTransform", &MousePointerIndicator::myTransform)
        .Field("image", &MousePointerIndicator::image)
        .Field("ClickEnabled", &MousePointerIndicator::ClickEnabled)
        .Field("ClickNormalColor", &MousePointerIndicator::ClickNormalColor)
        .Field("ClickClickColor", &MousePointerIndicator::ClickClickColor)
        .Field("ClickColorChangeSpeed", &MousePointerIndicator::ClickColorChangeSpeed);
}

void MousePointerIndicator::Start() {
    if (!ClickEnabled) return;
    // Current and target both begin at the image's own colour, so it stays unchanged until the
    // first press.
    if (const Image* i = image.Get()) ClickCurrentColor_ = ClickTargetColor_ = i->color();
}

void MousePointerIndicator::Update() {
    // Overlay canvases measure in screen pixels, so the pointer is the position.
    if (RectTransform* r = myTransform.Get()) {
        const Vector3 p = Input::mousePosition();
        r->SetPosition({p.x, p.y, r->position().z});
    }
    if (!ClickEnabled) return;
    if (Input::GetMouseButtonDown(0)) ClickTargetColor_ = ClickClickColor;
    else if (Input::GetMouseButtonUp(0)) ClickTargetColor_ = ClickNormalColor;
    // At speed 10 a 0.016 s frame covers 16% of the remaining difference; the cap of 1 makes a 0.2
    // s frame land on the target instead of passing it.
    ClickCurrentColor_ =
        Color::Lerp(ClickCurrentColor_, ClickTargetColor_, Mathf::Min(1.0f, ClickColorChangeSpeed * Time::deltaTime()));
    if (Image* i = image.Get()) i->SetColor(ClickCurrentColor_);
}

}  // namespace heft
