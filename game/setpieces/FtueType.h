#pragma once
// The guided size tutorials and the record that starts one.
#include "game/setpieces/PlayerUtility.h"

namespace heft {

template <class T>
class TypeBuilder;

enum class FtueType { GoBig = 0, GoSmall = 1, GoMid = 2 };

struct UtilityData_FtueControl : Utility_Data {
    static void Reflect(TypeBuilder<UtilityData_FtueControl>& t);
    FtueType ftueType = FtueType::GoBig;
};

}  // namespace heft
