#pragma once
// Registration of the engine's own types: objects, transforms, behaviours, assets and
// the math records scenes store (curves, gradients). Called first from RegisterAllTypes.
namespace heft {

class TypeRegistry;
void RegisterDataTypes(TypeRegistry& r);

}  // namespace heft
