#pragma once
// Chance checks on the process-wide Random.
namespace heft {

struct RandomSystem {
    // True when a random integer in [0, 100) is below `probability` (a percentage).
    static bool Check(int probability);
    // -1 or +1, even odds.
    static int RandomPosNeg();
};

}  // namespace heft
