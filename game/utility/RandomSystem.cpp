/*
 * Turns draws from half-open integer ranges into percentage checks and random signs.
 */
#include "game/utility/RandomSystem.h"

#include "engine/math/Random.h"

namespace heft {

bool RandomSystem::Check(int probability) { return Random::Range(0, 100) < probability; }

int RandomSystem::RandomPosNeg() { return Random::Range(0, 2) == 0 ? -1 : 1; }

}  // namespace heft
