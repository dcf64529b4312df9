#pragma once

namespace heft {

class TypeRegistry;
void RegisterLibraryTypes(TypeRegistry& r);  // small scene behaviours

}  // namespace heft
