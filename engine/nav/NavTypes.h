#pragma once
namespace heft {
class TypeRegistry;
// Registers the navigation surface, the agent and the bake settings record.
void RegisterNavTypes(TypeRegistry& r);
}  // namespace heft
