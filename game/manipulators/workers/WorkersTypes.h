#pragma once

namespace heft {

class TypeRegistry;
// Called by RegisterManipulatorsTypes.
void RegisterManipulatorWorkerTypes(TypeRegistry& r);

}  // namespace heft
