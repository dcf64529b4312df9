/*
 * Declares the function that registers the UI animation types.
 */
#pragma once

namespace heft {

class TypeRegistry;
void RegisterUIAnimationTypes(TypeRegistry& r);

}  // namespace heft
