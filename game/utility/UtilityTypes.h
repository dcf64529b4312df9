#pragma once
namespace heft {
class TypeRegistry;
// Interpolators, their components and the storable lists of game/utility.
void RegisterUtilityTypes(TypeRegistry& r);
}  // namespace heft
