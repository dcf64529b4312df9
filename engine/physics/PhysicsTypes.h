#pragma once
namespace heft {
class TypeRegistry;
// Registers the physics components, records and enums.
void RegisterPhysicsTypes(TypeRegistry& r);
}  // namespace heft
