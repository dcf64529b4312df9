#pragma once
// A spot recorded along the car's route for a coin: where the car was, and how it stood.
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace heft {

template <class T>
class TypeBuilder;

struct CoinPoint {
    static void Reflect(TypeBuilder<CoinPoint>& t);
    Vector3 position;
    Quaternion rotation;
};

}  // namespace heft
