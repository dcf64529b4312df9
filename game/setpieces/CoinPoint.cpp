/*
 * Registers a coin spot's position and rotation with reflection under their field names.
 */
#include "game/setpieces/CoinPoint.h"

#include "engine/reflect/TypeBuilder.h"

namespace heft {

void CoinPoint::Reflect(TypeBuilder<CoinPoint>& t) {
    t.Field("position", &CoinPoint::position).Field("rotation", &CoinPoint::rotation);
}

}  // namespace heft
