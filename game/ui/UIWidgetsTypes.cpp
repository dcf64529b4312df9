#include "game/ui/UIWidgetsTypes.h"

#include "engine/reflect/TypeRegistry.h"

namespace heft {

void RegisterUIWidgetsTypes(TypeRegistry& r) {
    (void)r;
}

}  // namespace heft
