#include "engine/reflect/TypeRegistry.h"
#include "game/player/PlayerTypes.h"

namespace heft {

void RegisterPlayerLooksTypes(TypeRegistry& r) {
    (void)r;
}

}  // namespace heft
