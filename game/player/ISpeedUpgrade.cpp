#include "game/player/ISpeedUpgrade.h"

namespace heft {

ISpeedUpgrade* ISpeedUpgrade::current = nullptr;

}  // namespace heft
