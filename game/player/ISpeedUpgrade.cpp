/*
 * Defines the slot that CurrentExtraSpeed reads, initially null.
 */
#include "game/player/ISpeedUpgrade.h"

namespace heft {

SessionStatic<ISpeedUpgrade*> ISpeedUpgrade::current{nullptr};

}  // namespace heft
