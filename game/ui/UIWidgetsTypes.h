#pragma once

namespace heft {

class TypeRegistry;
void RegisterUIWidgetsTypes(TypeRegistry& r);  // buttons, bars and small widgets

}  // namespace heft
