/*
 * Adds a short vibration to the press and release of a standard slider; the base class still
 * handles both events first.
 */
#include "game/player/Slider_Custom.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/utility/Vibrator.h"

namespace heft {

void Slider_Custom::Reflect(TypeBuilder<Slider_Custom>& t) { t.Base<Slider>(); }

void Slider_Custom::OnPointerDown(PointerEventData& e) {
    Slider::OnPointerDown(e);
    Vibrator::Vibrate(20);
}

void Slider_Custom::OnPointerUp(PointerEventData& e) {
    Slider::OnPointerUp(e);
    Vibrator::Vibrate(20);
}

}  // namespace heft
