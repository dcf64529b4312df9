#pragma once

namespace heft {

class TypeRegistry;

// The animator state behaviour that runs StateMachine assets, and the assets.
void RegisterAnimatorStateMachineTypes(TypeRegistry& r);

}  // namespace heft
