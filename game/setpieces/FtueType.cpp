/*
 * Registers the tutorial record with reflection, as a Utility_Data with its ftueType field.
 */
#include "game/setpieces/FtueType.h"

#include "engine/reflect/TypeBuilder.h"

namespace heft {

void UtilityData_FtueControl::Reflect(TypeBuilder<UtilityData_FtueControl>& t) {
    t.Base<Utility_Data>().Field("ftueType", &UtilityData_FtueControl::ftueType);
}

}  // namespace heft
