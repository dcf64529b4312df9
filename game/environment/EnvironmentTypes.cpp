/*
 * Adds the colour and light components, along with the palette types that ColorManager uses, to
 * the type registry under their own class names.
 */
#include "game/environment/EnvironmentTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/environment/ColorManager.h"
#include "game/environment/LightManager.h"

namespace heft {

void RegisterEnvironmentTypes(TypeRegistry& r) {
    r.Add<ColorManager_Palette>("ColorManager_Palette");
    r.Add<ColorManager_PaletteList>("ColorManager_PaletteList");
    r.Add<ColorManager>("ColorManager");
    r.Add<LightManager>("LightManager");
}

}  // namespace heft
