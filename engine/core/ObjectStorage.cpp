#include "engine/core/ObjectStorage.h"

#include <atomic>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define HEFT_OBJECT_STORAGE_PASSTHROUGH 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HEFT_OBJECT_STORAGE_PASSTHROUGH 1
#endif
#endif

namespace heft {

namespace {

constexpr std::size_t kClasses = ObjectStorage::kLargest / ObjectStorage::kGranule;
constexpr std::size_t kChunkBytes = 32 * 1024;
// Classes up to this size get spare blocks even before their first use (a settings key's
// table node, a small list): a chunk of each is 512 KiB in all.
[[maybe_unused]] constexpr std::size_t kSmallClasses = 256;

struct FreeBlock {
    FreeBlock* next;
};

// Plain zero-initialised state: usable from static constructors, never destroyed.
constinit FreeBlock* g_free[kClasses] = {};
constinit std::size_t g_freeCount[kClasses] = {};  // blocks on each class's list
constinit bool g_used[kClasses] = {};               // the class has had a chunk
constinit std::size_t g_inUse = 0;
constinit std::size_t g_onLists = 0;
constinit std::atomic_flag g_lock = ATOMIC_FLAG_INIT;

struct Lock {
    Lock() {
        while (g_lock.test_and_set(std::memory_order_acquire)) {
        }
    }
    ~Lock() { g_lock.clear(std::memory_order_release); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
};

[[maybe_unused]] std::size_t ClassOf(std::size_t size) { return (size + ObjectStorage::kGranule - 1) / ObjectStorage::kGranule - 1; }

// A chunk of blocks of one class onto its free list (one heap allocation for many objects).
// Unused under AddressSanitizer, where every block comes from the heap.
[[maybe_unused]] std::size_t BlocksPerChunk(std::size_t cls) {
    const std::size_t count = kChunkBytes / ((cls + 1) * ObjectStorage::kGranule);
    return count < 4 ? 4 : count;
}

[[maybe_unused]] void Refill(std::size_t cls) {
    const std::size_t block = (cls + 1) * ObjectStorage::kGranule;
    const std::size_t count = BlocksPerChunk(cls);
    auto* chunk = static_cast<unsigned char*>(::operator new(block * count));
    for (std::size_t i = count; i-- > 0;) {
        auto* b = reinterpret_cast<FreeBlock*>(chunk + i * block);
        b->next = g_free[cls];
        g_free[cls] = b;
    }
    g_onLists += count;
    g_freeCount[cls] += count;
    g_used[cls] = true;
}

}  // namespace

void* ObjectStorage::Allocate(std::size_t size) {
#ifdef HEFT_OBJECT_STORAGE_PASSTHROUGH
    return ::operator new(size);
#else
    if (size == 0) size = 1;
    if (size > kLargest) return ::operator new(size);
    const std::size_t cls = ClassOf(size);
    Lock lock;
    if (!g_free[cls]) Refill(cls);
    FreeBlock* b = g_free[cls];
    g_free[cls] = b->next;
    --g_onLists;
    --g_freeCount[cls];
    ++g_inUse;
    return b;
#endif
}

void ObjectStorage::Free(void* block, std::size_t size) noexcept {
    if (!block) return;
#ifdef HEFT_OBJECT_STORAGE_PASSTHROUGH
    (void)size;
    ::operator delete(block);  // unsized: clang has no sized delete by default
#else
    if (size == 0) size = 1;
    if (size > kLargest) {
        ::operator delete(block);  // unsized: clang has no sized delete by default
        return;
    }
    const std::size_t cls = ClassOf(size);
    Lock lock;
    auto* b = static_cast<FreeBlock*>(block);
    b->next = g_free[cls];
    g_free[cls] = b;
    ++g_onLists;
    ++g_freeCount[cls];
    --g_inUse;
#endif
}

void ObjectStorage::KeepSpare() {
#ifndef HEFT_OBJECT_STORAGE_PASSTHROUGH
    Lock lock;
    for (std::size_t cls = 0; cls < kClasses; ++cls)
        if ((g_used[cls] || (cls + 1) * ObjectStorage::kGranule <= kSmallClasses) && g_freeCount[cls] < BlocksPerChunk(cls) / 4) Refill(cls);
#endif
}

std::size_t ObjectStorage::blocksInUse() {
    Lock lock;
    return g_inUse;
}

std::size_t ObjectStorage::blocksFree() {
    Lock lock;
    return g_onLists;
}

}  // namespace heft
