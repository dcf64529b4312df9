#pragma once

namespace heft {

class TypeRegistry;
void RegisterCoinEffectsTypes(TypeRegistry& r);  // plus system, coin pops and coin fly animations

}  // namespace heft
