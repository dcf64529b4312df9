/*
 * Registers the material name and colour that make up one recolour entry.
 */
#include "game/economy/SkinRecolour.h"

#include "engine/reflect/TypeBuilder.h"

namespace heft {

void SkinRecolour::Reflect(TypeBuilder<SkinRecolour>& t) {
    t.Field("Material", &SkinRecolour::Material).Field("color", &SkinRecolour::color);
}

}  // namespace heft
