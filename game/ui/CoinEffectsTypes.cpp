#include "game/ui/CoinEffectsTypes.h"

#include "engine/reflect/TypeRegistry.h"

namespace heft {

void RegisterCoinEffectsTypes(TypeRegistry& r) {
    (void)r;
}

}  // namespace heft
