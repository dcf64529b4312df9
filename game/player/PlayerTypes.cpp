/*
 * Registers the player types by passing one registry to each family function in turn.
 */
#include "game/player/PlayerTypes.h"

namespace heft {

void RegisterPlayerTypes(TypeRegistry& r) {
    RegisterPlayerMovementTypes(r);
    RegisterPlayerSizeTypes(r);
    RegisterPlayerCameraTypes(r);
    RegisterPlayerInputTypes(r);
    RegisterPlayerLooksTypes(r);
}

}  // namespace heft
