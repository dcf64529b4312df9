#pragma once

namespace heft {

class TypeRegistry;
// The workers for looks, sound, haptics, activity and sequencing; called by
// RegisterManipulatorWorkerTypes.
void RegisterPresentationWorkerTypes(TypeRegistry& r);

}  // namespace heft
