#pragma once

namespace heft {

class TypeRegistry;
void RegisterEnvironmentTypes(TypeRegistry& r);  // environment colours and the scene light

}  // namespace heft
