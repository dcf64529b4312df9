#pragma once
// Press-and-hold adapter for a screen object: pointer down and up run onDown and onUp,
// and every physics step runs onHold while the button is held, onRelease otherwise.
// With WaitFor, presses in the first 2 real seconds are ignored (a screen that just
// appeared cannot be pressed by the tap that opened it).
#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/data/Event.h"
#include "engine/ui/EventHandlers.h"

namespace heft {

template <class T>
class TypeBuilder;

enum class MouseButton : int32_t { AnyMouseButton = -1, LeftButton = 0, RightButton = 1, Wheel = 2 };

class ButtonHandler final : public Behaviour,
                            public IPointerDownHandler,
                            public IPointerUpHandler,
                            public IPointerEnterHandler,
                            public IPointerExitHandler {
public:
    static void Reflect(TypeBuilder<ButtonHandler>& t);

    using IndexCallback = Delegate<void(int)>;

    MouseButton mouseButton = MouseButton::AnyMouseButton;
    Event<> onHold;
    Event<> onRelease;
    Event<> onDown;
    Event<> onUp;
    bool animateButton = true;  // kept for the data; the handler draws nothing
    bool WaitFor = false;

    // Wires down and up to the two callbacks with `i`, then hides the object (the caller
    // shows it when needed).
    void Init(int i, IndexCallback buttonPressedDown, IndexCallback buttonPressedUp);
    void Interactable(bool value) { (void)value; }

    bool buttonDown() const { return buttonDown_; }

    void Awake() override;
    void Update() override;
    void FixedUpdate() override;
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData&) override {}
    void OnPointerExit(PointerEventData&) override {}

private:
    static constexpr float WaitSeconds = 2.0f;
    bool Counts(bool (*query)(int)) const;

    bool buttonDown_ = false;
    float timer_ = 0.0f;
    int index_ = 0;
    IndexCallback pressedDown_;
    IndexCallback pressedUp_;
};

}  // namespace heft
