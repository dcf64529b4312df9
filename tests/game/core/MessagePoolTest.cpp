#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/core/Message.h"
#include "game/core/MessagePool.h"

namespace heft::test {
namespace {

template <size_t N, size_t Align = alignof(int)>
struct alignas(Align) Sized final : Message {
    static constexpr std::string_view TypeName = "Sized";
    explicit Sized(int v) : Message(TypeName) { bytes.fill(static_cast<unsigned char>(v)); tag = std::string(40, static_cast<char>('a' + v % 26)); }
    std::array<unsigned char, N> bytes{};
    std::string tag;
    bool Intact(int v) const {
        for (unsigned char b : bytes)
            if (b != static_cast<unsigned char>(v)) return false;
        return tag == std::string(40, static_cast<char>('a' + v % 26));
    }
};

template <class T>
std::shared_ptr<T> Make(int v) {
    return std::allocate_shared<T>(MessageAllocator<T>(), v);
}

// Blocks go back to their list when the last pointer lets go and are handed out again:
// messages alive at once never share memory, whatever the size (pooled, too big to pool,
// over-aligned), and a reused block starts as a new message.
TEST(MessagePoolTest, LiveMessagesNeverShareABlockAndReusedOnesStartClean) {
    std::vector<std::shared_ptr<Sized<8>>> small;
    std::vector<std::shared_ptr<Sized<300>>> medium;
    std::vector<std::shared_ptr<Sized<2000>>> large;
    std::vector<std::shared_ptr<Sized<8, 64>>> aligned;
    for (int round = 0; round < 4; ++round) {
        for (int i = 0; i < 50; ++i) {
            const int v = round * 50 + i;
            small.push_back(Make<Sized<8>>(v));
            medium.push_back(Make<Sized<300>>(v));
            large.push_back(Make<Sized<2000>>(v));
            aligned.push_back(Make<Sized<8, 64>>(v));
        }
        // Let every other one go: the next round takes their blocks.
        for (size_t i = 0; i < small.size(); i += 2) {
            small[i].reset();
            medium[i].reset();
            large[i].reset();
            aligned[i].reset();
        }
        std::erase(small, nullptr);
        std::erase(medium, nullptr);
        std::erase(large, nullptr);
        std::erase(aligned, nullptr);
    }
    std::vector<const void*> seen;
    auto check = [&seen](const auto& list, const char* what) {
        for (const auto& m : list) {
            const int v = static_cast<int>(m->bytes[0]);
            EXPECT_TRUE(m->Intact(v)) << what;
            EXPECT_EQ(m->type, "Sized");
            seen.push_back(m.get());
        }
    };
    check(small, "small");
    check(medium, "medium");
    check(large, "large");
    check(aligned, "aligned");
    for (const auto& m : aligned) EXPECT_EQ(reinterpret_cast<uintptr_t>(m.get()) % 64, 0u);
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end()) << "two live messages in one block";
}

// Reserve makes blocks only up to the count asked for: a second Reserve after the blocks came
// back makes none, and the next messages get the very blocks the first one made.
TEST(MessagePoolTest, ReserveTopsUpToTheCountWithoutPilingUpBlocks) {
    constexpr std::size_t kBytes = 200, kCount = 6;
    message_pool::Reserve(kBytes, kCount);
    std::vector<void*> first;
    for (std::size_t i = 0; i < kCount; ++i) first.push_back(message_pool::Allocate(kBytes));
    for (void* b : first) message_pool::Free(b, kBytes);
    message_pool::Reserve(kBytes, kCount);
    std::vector<void*> second;
    for (std::size_t i = 0; i < kCount; ++i) second.push_back(message_pool::Allocate(kBytes));
    std::sort(first.begin(), first.end());
    std::sort(second.begin(), second.end());
    EXPECT_EQ(second, first);
    EXPECT_EQ(std::adjacent_find(second.begin(), second.end()), second.end()) << "a block handed out twice";
    for (void* b : second) message_pool::Free(b, kBytes);
}

}  // namespace
}  // namespace heft::test
