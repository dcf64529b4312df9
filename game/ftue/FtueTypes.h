#pragma once

namespace heft {

class TypeRegistry;

// The guided tutorial control: the size step, its platform, the arcade hint, pointers.
void RegisterFtueTypes(TypeRegistry& r);

}  // namespace heft
