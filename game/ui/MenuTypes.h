#pragma once

namespace heft {

class TypeRegistry;
void RegisterMenuTypes(TypeRegistry& r);  // menus and the screen switches

}  // namespace heft
