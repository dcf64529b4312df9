#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/SessionState.h"
#include "engine/core/Time.h"

namespace heft::test {
namespace {

class DebugLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        SessionState::Reset();
        Time::Reset();
        Debug::SetEchoToStderr(false);
        handle_ = Debug::AddListener([this](LogType, std::string_view line) { lines.emplace_back(line); });
    }
    void TearDown() override {
        Debug::RemoveListener(handle_);
        Time::Reset();
        SessionState::Reset();
    }
    std::vector<std::string> lines;

private:
    int handle_ = 0;
};

// A line is put together on the stack when it fits and in a string when it does not:
// either way, and right at the edge between them, listeners get the whole line.
TEST_F(DebugLineTest, LinesOfEveryLengthReachListenersWhole) {
    Time::state().frameCount = 123456;
    const std::string head = "[123456] warning: ";
    for (size_t length : {size_t{0}, size_t{1}, size_t{200}, 255 - head.size() - 1, 255 - head.size(), 256 - head.size(),
                          257 - head.size(), size_t{4000}}) {
        SCOPED_TRACE(length);
        std::string message(length, 'm');
        if (length > 1) message.back() = 'z';  // the last character survives
        lines.clear();
        Debug::LogWarning(message);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], head + message);
    }
    lines.clear();
    Debug::Log("plain");
    EXPECT_EQ(lines, (std::vector<std::string>{"[123456] plain"}));
}

// A listener that logs while it is told of a line: later listeners still get the outer
// line whole, after the inner one.
TEST_F(DebugLineTest, AListenerThatLogsLeavesTheLineLaterListenersAreToldOfIntact) {
    const int inner = Debug::AddListener([](LogType, std::string_view line) {
        if (line.find("outer") != std::string_view::npos) Debug::LogWarning("inner, said by a listener");
    });
    std::vector<std::string> seen;
    const int later = Debug::AddListener([&](LogType, std::string_view line) { seen.emplace_back(line); });
    Debug::Log("outer line");
    Debug::RemoveListener(later);
    Debug::RemoveListener(inner);

    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NE(seen[0].find("warning: inner, said by a listener"), std::string::npos) << seen[0];
    EXPECT_NE(seen[1].find("] outer line"), std::string::npos) << seen[1];
    EXPECT_EQ(seen[1].find("inner"), std::string::npos) << seen[1];
}

}  // namespace
}  // namespace heft::test
