#pragma once
// Memory for bus messages. Msg::Queue and Msg::Fire make each message with
// std::allocate_shared over MessageAllocator, so a message and its shared count live in one
// block that goes back to a free list of its size when the last pointer lets go; the next
// message of that size takes it again, and steady play sends messages without the heap.
// Blocks are plain memory, never handed back to the heap and holding nothing of the game,
// so the lists are no session state (a reset must not drop blocks still in use). Sizes over
// the largest class and over-aligned types go to the heap as usual. Main thread only.
#include <cstddef>
#include <new>

namespace heft {

namespace message_pool {
void* Allocate(std::size_t bytes);
void Free(void* block, std::size_t bytes) noexcept;
// Makes free blocks until the class of `bytes` holds `count` (at load, so the first burst of
// play takes them instead of the heap).
void Reserve(std::size_t bytes, std::size_t count);
}  // namespace message_pool

template <class T>
struct MessageAllocator {
    using value_type = T;
    MessageAllocator() = default;
    template <class U>
    MessageAllocator(const MessageAllocator<U>&) noexcept {}  // NOLINT: rebinding is implicit

    T* allocate(std::size_t n) {
        if constexpr (alignof(T) > __STDCPP_DEFAULT_NEW_ALIGNMENT__)
            return static_cast<T*>(::operator new(n * sizeof(T), std::align_val_t(alignof(T))));
        else
            return static_cast<T*>(message_pool::Allocate(n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if constexpr (alignof(T) > __STDCPP_DEFAULT_NEW_ALIGNMENT__)
            ::operator delete(p, std::align_val_t(alignof(T)));
        else
            message_pool::Free(p, n * sizeof(T));
    }
    template <class U>
    bool operator==(const MessageAllocator<U>&) const noexcept { return true; }
};

}  // namespace heft
