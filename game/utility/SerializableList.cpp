#include "game/utility/SerializableList.h"

#include "engine/reflect/TypeBuilder.h"

namespace heft {

void StringList::Reflect(TypeBuilder<StringList>& t) { t.Field("list", &StringList::list); }

}  // namespace heft
