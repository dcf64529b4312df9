#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "game/analytics/GAEvents.h"
#include "tests/game/core/BusFixture.h"

namespace heft::test {
namespace {

// The queue holds events while the gate is shut and sends them in order once it opens; a
// send that queues another event sees it go out in the same frame, after it.
class GAEventsQueueTest : public BusWorld {
protected:
    void SetUp() override {
        BusWorld::SetUp();
        GAEvents::SetSender([this](std::string_view n) {
            sent.emplace_back(n);
            if (n.starts_with("chain:") && n.size() < 9) GAEvents::AddDesignEvent({n, "+"});
        });
        queue = Make("Analytics")->AddComponent<GAEvents>();
        Step();
    }
    std::vector<std::string> sent;
    GAEvents* queue = nullptr;
};

TEST_F(GAEventsQueueTest, ShutGateKeepsEveryEventInOrderAndChainedOnesFollowInTheSameFrame) {
    std::vector<std::string> expected;
    for (int i = 0; i < 40; ++i) {  // more than the ring starts with
        const std::string part = std::to_string(i);
        GAEvents::AddDesignEvent({"Level:Started:", part, "-", "A long level name past the short-string size"});
        expected.push_back("Level:Started:" + part + "-A long level name past the short-string size");
    }
    GAEvents::AddDesignEvent(std::string("plain"));
    expected.push_back("plain");
    Step();
    EXPECT_TRUE(sent.empty()) << "the gate is shut";
    EXPECT_EQ(queue->pendingCount(), expected.size());
    GAEvents::StartSendingMsgs();
    GAEvents::AddDesignEvent({"chain:", "a"});
    expected.insert(expected.end(), {"chain:a", "chain:a+", "chain:a++"});
    Step();
    EXPECT_EQ(sent, expected);
    EXPECT_EQ(queue->pendingCount(), 0u);
    // Slots are reused: a second round reads as the first.
    sent.clear();
    for (int i = 0; i < 3; ++i) GAEvents::AddDesignEvent({"x", std::to_string(i)});
    Step();
    EXPECT_EQ(sent, (std::vector<std::string>{"x0", "x1", "x2"}));
}

TEST_F(GAEventsQueueTest, NamesLongerThanASlotsRoomArriveWhole) {
    GAEvents::StartSendingMsgs();
    const std::string longPiece(300, 'x');
    std::vector<std::string> expected;
    for (int round = 0; round < 20; ++round) {  // past the ring's first size, slots reused
        const std::string n = std::to_string(round);
        GAEvents::AddDesignEvent({"CP:", n, "-", longPiece});
        GAEvents::AddDesignEvent({"short:", n});
        expected.push_back("CP:" + n + "-" + longPiece);
        expected.push_back("short:" + n);
        if (round % 7 == 6) Step();
    }
    Step();
    EXPECT_EQ(sent, expected);
}

}  // namespace
}  // namespace heft::test
