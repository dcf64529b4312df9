#pragma once
// Base of the widgets the player presses (Button, Slider, Toggle, InputField). It tracks
// hover, press and selection and tints its targetGraphic with the colour of the state.
// A selectable that is not interactable (itself or through a CanvasGroup) shows the
// disabled colour and ignores the pointer.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/EventHandlers.h"

namespace heft {

template <class T>
class TypeBuilder;


class Graphic;

enum class Transition { None = 0, ColorTint = 1 };

struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
    static void Reflect(TypeBuilder<ColorBlock>& t);
};

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;

    bool interactable() const { return interactable_; }
    void SetInteractable(bool v);
    // Interactable itself and through every CanvasGroup above.
    bool IsInteractable() const;
    SelectionState currentSelectionState() const;
    // Shows the state's tint at once (also called on every state change).
    void ApplyTransition();

    static void Reflect(TypeBuilder<Selectable>& t);

    void OnEnable() override;
    void OnDisable() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnSelect(BaseEventData& e) override;
    void OnDeselect(BaseEventData& e) override;

protected:
    bool IsPressed() const { return pointerDown_ && pointerInside_; }
    void Select();

private:
    bool interactable_ = true;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
    bool hasSelection_ = false;
};

}  // namespace heft
