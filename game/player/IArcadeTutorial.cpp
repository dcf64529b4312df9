/*
 * Defines the slot that Open and Close check, initially null.
 */
#include "game/player/IArcadeTutorial.h"

namespace heft {

SessionStatic<IArcadeTutorial*> IArcadeTutorial::current{nullptr};

}  // namespace heft
