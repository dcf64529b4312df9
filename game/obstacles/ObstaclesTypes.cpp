#include "game/obstacles/ObstaclesTypes.h"

#include "engine/reflect/TypeRegistry.h"

namespace heft {

void RegisterObstaclesTypes(TypeRegistry& r) {
    (void)r;
}

}  // namespace heft
