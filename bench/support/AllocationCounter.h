#pragma once
// Counts heap allocations of the whole process (global operator new is replaced in
// AllocationCounter.cpp), so benchmarks can report allocations per frame.
#include <cstdint>

namespace heft::bench {
uint64_t AllocationCount();
}
