/*
 * Turns a pointer click or a direct Press into onClick; both pass the same active and interactable
 * check.
 */
#include "engine/ui/Button.h"

#include "engine/reflect/TypeBuilder.h"
namespace heft {

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Reflect(TypeBuilder<Button>& t) {
    t.Base<Selectable>().Field("onClick", &Button::onClick).Method("Press", &Button::Press);
}

}  // namespace heft
