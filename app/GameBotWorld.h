#pragma once
// The autoplay bot's view of the running game: the level's BotRoute, the game manager's
// run state, the player's MovementTransform, the screens' buttons and size slider, and
// touches injected through the input system.
#include <memory>

#include "app/AutoplayBot.h"

namespace heft {
class InputSystem;
}

namespace heft::app {

std::unique_ptr<BotWorld> MakeGameBotWorld(InputSystem& input);

}  // namespace heft::app
