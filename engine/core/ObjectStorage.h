#pragma once
// Memory for engine objects (game objects, components, assets): blocks of a few size
// classes kept on free lists, so the objects of a scene that went away hold the next
// scene's objects without a trip to the heap. Object's operator new and delete use it.
// Memory taken from the heap stays with the storage for the run; blocks larger than the
// largest class, and every block in sanitizer builds (so use-after-free is still found),
// go straight to the heap. Thread-safe (objects are made on the main thread; the lock
// only guards against a stray worker).
#include <cstddef>

namespace heft {

class ObjectStorage {
public:
    static void* Allocate(std::size_t size);
    static void Free(void* block, std::size_t size) noexcept;

    // Every size class the storage has handed blocks of, and every class up to 256 bytes,
    // gets at least a quarter of a chunk of free blocks (a chunk more when it has fewer), so
    // play after a load does not take a chunk from the heap for the few objects it makes.
    // The engine calls it in the first frames after a scene is built.
    static void KeepSpare();

    // Blocks handed out and not yet freed, and blocks waiting on free lists (tests, reports).
    static std::size_t blocksInUse();
    static std::size_t blocksFree();

    static constexpr std::size_t kGranule = 16;
    static constexpr std::size_t kLargest = 2048;
};

}  // namespace heft

namespace heft {

// A standard allocator on ObjectStorage, for the small lists every object has (its
// components, a transform's children): a reload reuses them like the objects.
template <class T>
struct StorageAllocator {
    using value_type = T;
    static_assert(alignof(T) <= ObjectStorage::kGranule, "ObjectStorage blocks are 16-byte aligned");
    StorageAllocator() noexcept = default;
    template <class U>
    StorageAllocator(const StorageAllocator<U>&) noexcept {}  // NOLINT: rebinding
    T* allocate(std::size_t n) { return static_cast<T*>(ObjectStorage::Allocate(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { ObjectStorage::Free(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const StorageAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace heft
