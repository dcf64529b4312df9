/*
 * Declares the one call that registers the obstacle types.
 */
#pragma once

namespace heft {

class TypeRegistry;
void RegisterObstaclesTypes(TypeRegistry& r);

}  // namespace heft
