/*
 * Registers the obstacle's tag and end point as fields and adds no behaviour.
 */
#include "game/runner/Obstacle.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace heft {

void Obstacle::Reflect(TypeBuilder<Obstacle>& t) {
    t.Base<Behaviour>().Field("obstacleTag", &Obstacle::obstacleTag).Field("endPoint", &Obstacle::endPoint);
}

}  // namespace heft
