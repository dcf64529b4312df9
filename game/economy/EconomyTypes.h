/*
 * Declares the single call that registers the economy's types.
 */
#pragma once

namespace heft {

class TypeRegistry;
void RegisterEconomyTypes(TypeRegistry& r);

}  // namespace heft
