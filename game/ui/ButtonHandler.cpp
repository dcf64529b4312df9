/*
 * Turns pointer events into listener calls and a held flag. OnPointerDown and OnPointerUp filter
 * by mouse button, invoke their event and then change buttonDown_, which FixedUpdate reads to
 * choose between onHold and onRelease.
 */
#include "game/ui/ButtonHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"

namespace heft {

void ButtonHandler::Reflect(TypeBuilder<ButtonHandler>& t) {
    t.Base<Behaviour>()
        .Field("mouseButton", &ButtonHandler::mouseButton)
        .Field("onHold", &ButtonHandler::onHold)
        .Field("onRelease", &ButtonHandler::onRelease)
        .Field("onDown", &ButtonHandler::onDown)
        .Field("onUp", &ButtonHandler::onUp)
        .Field("animateButton", &ButtonHandler::animateButton)
        .Field("WaitFor", &ButtonHandler::WaitFor)
        .Method("Interactable", &ButtonHandler::Interactable);
}

void ButtonHandler::Awake() {
    // Each list starts with a listener of its own, so every list has an entry.
    onHold.AddListener([] {});
    onRelease.AddListener([] {});
    onDown.AddListener([] {});
    onUp.AddListener([] {});
}

// Meant to be called once per object: each call adds another pair of listeners, so after two calls
// one press would run the latest callback twice.
void ButtonHandler::Init(int i, IndexCallback buttonPressedDown, IndexCallback buttonPressedUp) {
    index_ = i;
    pressedDown_ = buttonPressedDown;
    pressedUp_ = buttonPressedUp;
    onDown.AddListener([this] {
        if (pressedDown_) pressedDown_(index_);
    });
    onUp.AddListener([this] {
        if (pressedUp_) pressedUp_(index_);
    });
    gameObject()->SetActive(false);
}

// Unscaled time keeps the WaitFor delay running while the game is paused.
void ButtonHandler::Update() { timer_ += Time::unscaledDeltaTime(); }

// AnyMouseButton is -1, no real button index, so it is accepted before the query is called.
bool ButtonHandler::Counts(bool (*query)(int)) const {
    return mouseButton == MouseButton::AnyMouseButton || query(static_cast<int>(mouseButton));
}

void ButtonHandler::OnPointerDown(PointerEventData&) {
    if (WaitFor && timer_ <= WaitSeconds) return;
    if (!Counts(&Input::GetMouseButtonDown)) return;
    // Listeners run before the flag changes: buttonDown() still reads false inside onDown and true
    // inside onUp.
    onDown.Invoke();
    buttonDown_ = true;
}

void ButtonHandler::OnPointerUp(PointerEventData&) {
    if (!Counts(&Input::GetMouseButtonUp)) return;
    onUp.Invoke();
    buttonDown_ = false;
}

void ButtonHandler::FixedUpdate() {
    if (buttonDown_) onHold.Invoke();
    else onRelease.Invoke();
}

}  // namespace heft
