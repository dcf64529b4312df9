#pragma once
namespace heft {

class TypeRegistry;
// The UI's components, records and enums, and the Sprite asset loader.
void RegisterUITypes(TypeRegistry& r);

}  // namespace heft
