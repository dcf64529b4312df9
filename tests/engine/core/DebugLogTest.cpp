// Log lines reach every listener whole, also when a listener logs while it is told of a
// line (the lines are written into a kept buffer) and when a line is longer than its room.
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "tests/support/TestWorld.h"

namespace heft::test {
namespace {

class DebugLogTest : public TestWorld {
protected:
    void TearDown() override {
        for (int h : handles) Debug::RemoveListener(h);
        TestWorld::TearDown();
    }
    std::vector<int> handles;
};

TEST_F(DebugLogTest, AListenerThatLogsLeavesTheLineLaterListenersAreToldOfIntact) {
    std::vector<std::string> seen;
    handles.push_back(Debug::AddListener([](LogType, std::string_view line) {
        if (line.find("outer") != std::string_view::npos) Debug::LogWarning("inner, said by a listener");
    }));
    handles.push_back(Debug::AddListener([&](LogType, std::string_view line) { seen.emplace_back(line); }));
    const std::string longText(600, 'x');
    Debug::Log("outer line");
    Debug::Log(longText);
    Debug::Log("short after long");

    ASSERT_EQ(seen.size(), 4u);
    EXPECT_NE(seen[0].find("warning: inner, said by a listener"), std::string::npos) << seen[0];
    EXPECT_NE(seen[1].find("] outer line"), std::string::npos) << seen[1];
    EXPECT_EQ(seen[1].find("inner"), std::string::npos) << seen[1];
    EXPECT_NE(seen[2].find(longText), std::string::npos);
    EXPECT_EQ(seen[3].substr(seen[3].find(']')), "] short after long");
}

}  // namespace
}  // namespace heft::test
