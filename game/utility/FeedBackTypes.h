#pragma once
#include <cstdint>

namespace heft {

// Kinds of specific praise.
enum class FeedBackTypes : int32_t { Strike = 0, Goal = 1, SmashEnemies = 2, MoveForward = 3 };

}  // namespace heft
