#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "game/utility/NumberText.h"

namespace heft::test {
namespace {

// An integer written into its own buffer reads as std::to_string writes it, the widest
// values of every width included (a buffer too short would cut them).
TEST(NumberTextTest, NumberCharsWritesWholeIntegersOfEveryWidth) {
    EXPECT_EQ(NumberChars(0).view(), "0");
    EXPECT_EQ(NumberChars(-7).view(), "-7");
    EXPECT_EQ(NumberChars(std::numeric_limits<int>::min()).view(), std::to_string(std::numeric_limits<int>::min()));
    EXPECT_EQ(NumberChars(std::numeric_limits<int64_t>::min()).view(), std::to_string(std::numeric_limits<int64_t>::min()));
    EXPECT_EQ(NumberChars(std::numeric_limits<int64_t>::max()).view(), std::to_string(std::numeric_limits<int64_t>::max()));
    EXPECT_EQ(NumberChars(std::numeric_limits<uint64_t>::max()).view(), std::to_string(std::numeric_limits<uint64_t>::max()));
    EXPECT_EQ(NumberChars(static_cast<unsigned char>(255)).view(), "255");
}

}  // namespace
}  // namespace heft::test
