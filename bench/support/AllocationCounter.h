#pragma once
// Counts heap allocations of the whole process (global operator new is replaced in
// AllocationCounter.cpp), so benchmarks can report allocations per frame.
#include <cstdint>

namespace heft::bench {
uint64_t AllocationCount();
// With HEFT_ALLOC_TRACE set in the environment, every allocation made while tracing is on
// writes its call stack to stderr (resolve with addr2line), to find what still allocates
// in a loop that should not. Off by default; no effect without the variable.
void TraceAllocations(bool on);
}
