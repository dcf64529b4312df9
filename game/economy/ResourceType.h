#pragma once
#include <cstdint>

namespace heft {

// The currency slots. Only coins are earned and spent by the game's code.
enum class ResourceType : int32_t { Coin = 0, Gem = 1 };

inline const char* ResourceTypeName(ResourceType t) {
    switch (t) {
        case ResourceType::Coin: return "Coin";
        case ResourceType::Gem: return "Gem";
    }
    return "(unknown)";
}

}  // namespace heft
