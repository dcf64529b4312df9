#pragma once
#include <cstdint>

namespace heft {

// The engine pass a sequence ticks in, and the time step it adds.
enum class UpdateMode : int32_t { Update = 0, LateUpdate = 1, FixedUpdate = 2, UnscaledUpdate = 3 };

}  // namespace heft
