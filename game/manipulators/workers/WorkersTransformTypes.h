#pragma once

namespace heft {

class TypeRegistry;
// The workers that move, turn, scale, push or spawn things; called by
// RegisterManipulatorWorkerTypes.
void RegisterTransformWorkerTypes(TypeRegistry& r);

}  // namespace heft
