#include "game/player/IArcadeTutorial.h"

namespace heft {

IArcadeTutorial* IArcadeTutorial::current = nullptr;

}  // namespace heft
