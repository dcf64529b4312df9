#pragma once
namespace heft {
class TypeRegistry;
// Registers the animator, the clip and controller assets and their file loaders.
void RegisterAnimTypes(TypeRegistry& r);
}  // namespace heft
