#pragma once
// Registration of the invoker and queues, haptics, sound and screen feedback.
namespace heft {
class TypeRegistry;
void RegisterFeedbackServiceTypes(TypeRegistry& r);
}  // namespace heft
