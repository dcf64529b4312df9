#include "game/core/MessagePool.h"

#include <array>

namespace heft::message_pool {

namespace {
constexpr std::size_t kGrain = 16;   // the default new alignment: every class keeps it
constexpr std::size_t kClasses = 32;  // blocks up to 512 bytes are pooled

struct FreeBlock {
    FreeBlock* next;
};

// One list head per size class. Plain memory, not session state (see the header).
std::array<FreeBlock*, kClasses>& Heads() {
    static std::array<FreeBlock*, kClasses> heads{};
    return heads;
}

// Free blocks per class, so Reserve knows what is already there.
std::array<std::size_t, kClasses>& Counts() {
    static std::array<std::size_t, kClasses> counts{};
    return counts;
}

std::size_t ClassOf(std::size_t bytes) { return bytes == 0 ? 0 : (bytes - 1) / kGrain; }
}  // namespace

void Reserve(std::size_t bytes, std::size_t count) {
    const std::size_t c = ClassOf(bytes);
    if (c >= kClasses) return;
    while (Counts()[c] < count) Free(::operator new((c + 1) * kGrain), bytes);
}

void* Allocate(std::size_t bytes) {
    const std::size_t c = ClassOf(bytes);
    if (c >= kClasses) return ::operator new(bytes);
    FreeBlock*& head = Heads()[c];
    if (FreeBlock* b = head) {
        head = b->next;
        --Counts()[c];
        return b;
    }
    return ::operator new((c + 1) * kGrain);
}

void Free(void* block, std::size_t bytes) noexcept {
    if (!block) return;
    const std::size_t c = ClassOf(bytes);
    if (c >= kClasses) {
        ::operator delete(block);
        return;
    }
    FreeBlock* b = static_cast<FreeBlock*>(block);
    b->next = Heads()[c];
    Heads()[c] = b;
    ++Counts()[c];
}

}  // namespace heft::message_pool
