#pragma once
// Hands one scripted input entry to the game: pointer and key events to the input
// system, taps and slider drags to real widgets through the event system, messages to
// the bus. Shared by heft run and heft screenshot --script.
#include "app/RunScript.h"

namespace heft {
class InputSystem;
}

namespace heft::app {

void FeedScriptInput(const ScriptInput& in, InputSystem& input);

}  // namespace heft::app
