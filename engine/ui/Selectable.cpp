/*
 * Keeps flags for interactable, pointer down, pointer inside and selected, and turns them into one
 * state and one tint. An accepted pointer or selection event changes its flag and then calls
 * ApplyTransition, which works the state out afresh, so no stored state can fall out of step with
 * the flags. The tint goes to targetGraphic, which OnEnable looks up when it is unset.
 */
#include "engine/ui/Selectable.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace heft {

void Selectable::SetInteractable(bool v) {
    if (v == interactable_) return;
    interactable_ = v;
    if (!v) {
        // With this flag left set, enabling again under the pointer would show Pressed.
        // pointerInside_ is kept, so the widget can go straight back to Highlighted.
        pointerDown_ = false;
        if (auto* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
            es->SetSelectedGameObject(nullptr);
    }
    ApplyTransition();
}

// The groups are asked on each call, so the answer can change without SetInteractable; the tint
// follows at the next ApplyTransition.
bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::InteractableFor(gameObject()); }

SelectionState Selectable::currentSelectionState() const {
    // The order of the tests is the priority: a selected widget under the pointer shows Selected,
    // not Highlighted.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (IsPressed()) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::ApplyTransition() {
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    if (transition != Transition::ColorTint) {
        // White is the neutral tint, so a colour left from an earlier ColorTint is cleared.
        g->SetTintColor(Color::white());
        return;
    }
    Color c = colors.normalColor;
    switch (currentSelectionState()) {
        case SelectionState::Normal: c = colors.normalColor; break;
        case SelectionState::Highlighted: c = colors.highlightedColor; break;
        case SelectionState::Pressed: c = colors.pressedColor; break;
        case SelectionState::Selected: c = colors.selectedColor; break;
        case SelectionState::Disabled: c = colors.disabledColor; break;
    }
    g->SetTintColor(c * colors.colorMultiplier);
}

void Selectable::OnEnable() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    ApplyTransition();
}

void Selectable::OnDisable() {
    pointerDown_ = pointerInside_ = hasSelection_ = false;
    if (Graphic* g = targetGraphic.Get()) g->SetTintColor(Color::white());
}

void Selectable::Select() {
    if (auto* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    // Only the press is refused; enter, exit and up still update their flags, so these are right
    // when the widget becomes interactable again.
    if (!IsInteractable()) return;
    pointerDown_ = true;
    Select();
    ApplyTransition();
}

void Selectable::OnPointerUp(PointerEventData&) {
    pointerDown_ = false;
    ApplyTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    ApplyTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    ApplyTransition();
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
    ApplyTransition();
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
    ApplyTransition();
}

void Selectable::Reflect(TypeBuilder<Selectable>& t) {
    t.Base<Behaviour>()
        .Field("transition", &Selectable::transition)
        .Field("colors", &Selectable::colors)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Property("interactable", &Selectable::interactable, &Selectable::SetInteractable)
        .Method("SetInteractable", &Selectable::SetInteractable);
}

void ColorBlock::Reflect(TypeBuilder<ColorBlock>& t) {
    t.Field("normalColor", &ColorBlock::normalColor)
        .Field("highlightedColor", &ColorBlock::highlightedColor)
        .Field("pressedColor", &ColorBlock::pressedColor)
        .Field("selectedColor", &ColorBlock::selectedColor)
        .Field("disabledColor", &ColorBlock::disabledColor)
        .Field("colorMultiplier", &ColorBlock::colorMultiplier);
}

}  // namespace heft
