/*
 * Declares the registration entry point; a forward declaration of TypeRegistry is enough here.
 */
#pragma once

namespace heft {

class TypeRegistry;
void RegisterManipulatorsTypes(TypeRegistry& r);

}  // namespace heft
