#include "game/library/LibraryTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/library/DisableAfterOnEnable.h"
#include "game/library/RotateObject.h"

namespace heft {

void RegisterLibraryTypes(TypeRegistry& r) {
    r.Add<RotateObject>("RotateObject");
    r.Add<Rotator>("Rotator");
    r.Add<DisableAfterOnEnable>("DisableAfterOnEnable");
}

}  // namespace heft
