/*
 * Answers questions about keys, mouse buttons, pointer, touches and typed text from one shared
 * State. The queries only read that state, and Reset clears it. Keys and mouse buttons each have
 * separate held, down and up sets, and the key queries also accept mouse button codes.
 */
#include "engine/input/Input.h"

#include "engine/core/SessionState.h"
#include "engine/input/InputState.h"

namespace heft {

namespace {
// Guards indexing into the key sets: code 0, negatives and kKeyCodeCount itself are rejected.
bool ValidKey(KeyCode k) {
    int i = static_cast<int>(k);
    return i > 0 && i < kKeyCodeCount;
}
bool ValidButton(int b) { return b >= 0 && b < 3; }
}  // namespace

Input::State& Input::state() {
    static SessionStatic<State> s;
    return s;
}

void Input::Reset() {
    State& s = state();
    s.held.reset();
    s.down.reset();
    s.up.reset();
    s.mouseHeld = {};
    s.mouseDown = {};
    s.mouseUp = {};
    s.mousePosition = {};
    s.scroll = {};
    // mousePresent() is false again from here until mouseSeen is next set.
    s.mouseSeen = false;
    s.touches.clear();
    s.text.clear();
    s.frameKeysDown = 0;
}

// The range check must come first: cast to size_t, -1 would become a huge index.
bool Input::GetMouseButton(int b) { return ValidButton(b) && state().mouseHeld[static_cast<size_t>(b)]; }
bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && state().mouseDown[static_cast<size_t>(b)]; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && state().mouseUp[static_cast<size_t>(b)]; }
Vector3 Input::mousePosition() { return Vector3(state().mousePosition); }
Vector2 Input::mouseScrollDelta() { return state().scroll; }
bool Input::mousePresent() { return state().mouseSeen; }

int Input::touchCount() { return static_cast<int>(state().touches.size()); }
Touch Input::GetTouch(int index) {
    const auto& t = state().touches;
    // An index outside the list yields a default Touch rather than an error.
    if (index < 0 || index >= static_cast<int>(t.size())) return Touch{};
    return t[static_cast<size_t>(index)];
}

bool Input::GetKey(KeyCode k) {
    int i = static_cast<int>(k);
    // Mouse codes are answered from the button arrays, never from the key sets. The subtraction
    // relies on the codes being consecutive: Mouse0 + 2 gives button 2.
    if (i >= static_cast<int>(KeyCode::Mouse0) && i <= static_cast<int>(KeyCode::Mouse2))
        return GetMouseButton(i - static_cast<int>(KeyCode::Mouse0));
    return ValidKey(k) && state().held[static_cast<size_t>(i)];
}
bool Input::GetKeyDown(KeyCode k) {
    int i = static_cast<int>(k);
    if (i >= static_cast<int>(KeyCode::Mouse0) && i <= static_cast<int>(KeyCode::Mouse2))
        return GetMouseButtonDown(i - static_cast<int>(KeyCode::Mouse0));
    return ValidKey(k) && state().down[static_cast<size_t>(i)];
}
bool Input::GetKeyUp(KeyCode k) {
    int i = static_cast<int>(k);
    if (i >= static_cast<int>(KeyCode::Mouse0) && i <= static_cast<int>(KeyCode::Mouse2))
        return GetMouseButtonUp(i - static_cast<int>(KeyCode::Mouse0));
    return ValidKey(k) && state().up[static_cast<size_t>(i)];
}

bool Input::anyKey() {
    const State& s = state();
    // Buttons are tested separately because held covers keys only; touches do not count.
    return s.held.any() || s.mouseHeld[0] || s.mouseHeld[1] || s.mouseHeld[2];
}
bool Input::anyKeyDown() {
    const State& s = state();
    return s.down.any() || s.mouseDown[0] || s.mouseDown[1] || s.mouseDown[2];
}
// This refers to the live text, which Reset empties, so copy it to keep it.
const std::string& Input::inputString() { return state().text; }

}  // namespace heft
