#pragma once
// A press-and-release on the button (without a drag in between) calls onClick,
// when the button is interactable.
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace heft {

class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> onClick;
    void OnPointerClick(PointerEventData& e) override;
    // What a click does, for code and scripted runs.
    void Press();
};

}  // namespace heft
