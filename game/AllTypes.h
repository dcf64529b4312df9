#pragma once
// The one list of every folder's type registration, run once at start-up.
namespace heft {

class TypeRegistry;
void RegisterAllTypes(TypeRegistry& r);

}  // namespace heft
