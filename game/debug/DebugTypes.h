#pragma once
// Registers the debug menu's components.
namespace heft {
class TypeRegistry;
void RegisterDebugTypes(TypeRegistry& r);
}  // namespace heft
