#pragma once

namespace heft {

class TypeRegistry;

// The runner track: sections, roads and borders, spawners and runners.
void RegisterRunnerTypes(TypeRegistry& r);

}  // namespace heft
