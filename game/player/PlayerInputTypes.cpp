#include "engine/reflect/TypeRegistry.h"
#include "game/player/PlayerTypes.h"

namespace heft {

void RegisterPlayerInputTypes(TypeRegistry& r) {
    (void)r;
}

}  // namespace heft
