#pragma once
// Registration of the game core's types (components, records, enums, messages), called
// once at start-up from app/AllTypes.cpp.
namespace heft {
class TypeRegistry;
void RegisterGameCoreTypes(TypeRegistry& r);
}  // namespace heft
