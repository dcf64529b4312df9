#pragma once
// What the game core reads of the player's input, over the engine's Input: the primary
// pointer going down, keys, and whether a UI element holds the selection.
#include "engine/input/KeyCode.h"

namespace heft {

class GameInput {
public:
    // A touch began or mouse button 0 went down this frame.
    static bool PointerDown();
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    // A UI element is currently selected (the UI's event system answers unless a query is set).
    static bool UISelected();
    using SelectionQuery = bool (*)();
    static void SetSelectionQuery(SelectionQuery query);
};

}  // namespace heft
