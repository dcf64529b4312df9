#pragma once
// A press-and-release on the button (without a drag in between) calls onClick,
// when the button is interactable.
#include "engine/ui/Selectable.h"
#include "engine/data/Event.h"

namespace heft {

template <class T>
class TypeBuilder;


class Button : public Selectable, public IPointerClickHandler {
public:
    Event<> onClick;
    void OnPointerClick(PointerEventData& e) override;
    // What a click does, for code and scripted runs.
    void Press();

    static void Reflect(TypeBuilder<Button>& t);
};

}  // namespace heft
