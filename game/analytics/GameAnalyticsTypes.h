#pragma once
// Registration of the remote values, checkpoints and the design-event queue.
namespace heft {
class TypeRegistry;
void RegisterAnalyticsTypes(TypeRegistry& r);
}  // namespace heft
