#pragma once

namespace heft {

class TypeRegistry;

// Knock-over props, bowling, football, piano, rat, fans and their helpers.
void RegisterInteractablesTypes(TypeRegistry& r);

}  // namespace heft
