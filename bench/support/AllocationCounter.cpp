/*
 * Replaces the global operator new and delete, so that requests made through them raise one
 * process-wide counter and, while tracing is on, print their call stack. The array forms forward
 * to the single-object ones, so a request counts once. Memory comes from malloc or aligned_alloc,
 * both of which free can release. The counter never goes down, so callers subtract two readings.
 */
#include "bench/support/AllocationCounter.h"

#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<uint64_t> g_allocations{0};
bool g_trace = false;
// Per thread, so one thread's trace does not silence another's.
thread_local bool t_inTrace = false;

void Trace() {
    if (!g_trace || t_inTrace) return;
    t_inTrace = true;  // backtrace may allocate the first time it runs
    void* frames[24];
    const int n = backtrace(frames, 24);
    static const char kMark[] = "--- allocation\n";
    (void)!write(2, kMark, sizeof kMark - 1);
    // Writes straight to the descriptor; backtrace_symbols would allocate its result.
    backtrace_symbols_fd(frames, n, 2);
    t_inTrace = false;
}
}  // namespace

namespace heft::bench {
uint64_t AllocationCount() { return g_allocations.load(std::memory_order_relaxed); }
void TraceAllocations(bool on) {
    static const bool wanted = std::getenv("HEFT_ALLOC_TRACE") != nullptr;
    g_trace = on && wanted;
}
}  // namespace heft::bench

void* operator new(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    Trace();
    // malloc(0) may return null, which would look like running out of memory.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, std::align_val_t a) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    Trace();
    // Rounds the size up to a multiple of the alignment: 100 bytes at 64 become 128.
    if (void* p = std::aligned_alloc(static_cast<std::size_t>(a), (n + static_cast<std::size_t>(a) - 1) & ~(static_cast<std::size_t>(a) - 1))) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t n, std::align_val_t a) { return operator new(n, a); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
