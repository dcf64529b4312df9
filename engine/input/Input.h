#pragma once
// Pointer, touches and keys for this frame. The InputSystem fills the state once per
// frame (phase 1) from SDL or from injected events, so every query in the frame sees
// the same answer. Positions are in screen pixels (Screen::width() x height()), origin
// bottom-left. On the desktop the left mouse button also acts as the first touch.
#include <string>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace heft {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;  // since the last frame
    float deltaTime = 0;    // since the last change of position
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Canceled;
};

class Input {
public:
    // Buttons 0 (left), 1 (right), 2 (middle); other numbers are never pressed.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    static Vector2 mouseScrollDelta();
    static bool mousePresent();

    static int touchCount();
    // An index outside 0..touchCount()-1 gives a cancelled touch at the origin.
    static Touch GetTouch(int index);
    static bool touchSupported() { return true; }

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey();      // any key or mouse button held
    static bool anyKeyDown();  // any key or mouse button pressed this frame
    // Text typed this frame (UTF-8), for input fields.
    static const std::string& inputString();

    // Engine side: the state InputSystem writes.
    struct State;
    static State& state();
    static void Reset();
};

}  // namespace heft
