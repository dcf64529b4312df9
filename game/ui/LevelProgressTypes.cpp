#include "game/ui/LevelProgressTypes.h"

#include "engine/reflect/TypeRegistry.h"

namespace heft {

void RegisterLevelProgressTypes(TypeRegistry& r) {
    (void)r;
}

}  // namespace heft
