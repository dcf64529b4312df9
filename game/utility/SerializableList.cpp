/*
 * Registers each concrete wrapper's vector under the name "list", keeping the stored form the same
 * for both.
 */
#include "game/utility/SerializableList.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Material.h"

namespace heft {

void StringList::Reflect(TypeBuilder<StringList>& t) { t.Field("list", &StringList::list); }

void MaterialList::Reflect(TypeBuilder<MaterialList>& t) { t.Field("list", &MaterialList::list); }

}  // namespace heft
