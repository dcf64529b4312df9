#pragma once
namespace heft {
class TypeRegistry;
// Render components, records, enums and assets, and the Mesh, Material and PNG loaders.
void RegisterRenderTypes(TypeRegistry& r);
}  // namespace heft
