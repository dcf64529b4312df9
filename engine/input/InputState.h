#pragma once
// The frame's input as the InputSystem left it; read through Input's static functions.
#include <array>
#include <bitset>
#include <string>
#include <vector>

#include "engine/input/Input.h"

namespace heft {

struct Input::State {
    std::bitset<kKeyCodeCount> held, down, up;
    std::array<bool, 3> mouseHeld{}, mouseDown{}, mouseUp{};
    Vector2 mousePosition;
    Vector2 scroll;
    bool mouseSeen = false;
    std::vector<Touch> touches;  // in the order they began
    std::string text;
    int frameKeysDown = 0;
};

}  // namespace heft
