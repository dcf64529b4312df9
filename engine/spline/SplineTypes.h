#pragma once
namespace heft {
class TypeRegistry;
// Splines, their points and cursors.
void RegisterSplineTypes(TypeRegistry& r);
}  // namespace heft
