// A runner carried through a row of scene coins: every coin pays the stored balance only
// when its plus reaches the counter, not when it is touched.
#include <string>
#include <vector>

#include "tests/app/ScriptedRunFixture.h"

namespace heft::app::test {
namespace {

class CoinCollectionRunTest : public ScriptedRunFixture {};

TEST_F(CoinCollectionRunTest, CoinsPayTheBalanceWhenTheyReachTheCounter) {
    RunOutput r = Play("collect_coins.json", {.scene = "scenes/coin_test.json"});
    ASSERT_FALSE(r.summary.failed);

    // A coin touched vibrates at once; its value lands later, at the counter.
    std::vector<int> touched, paid, balances;
    for (const auto& e : r.events)
        if (e.value("kind", "") == "vibrate") touched.push_back(e.value("frame", -1));
    for (const auto& m : r.Messages("Resource_ResourceChangedMsg")) {
        paid.push_back(m.value("frame", -1));
        balances.push_back(m["fields"].value("NewAmount", -1));
    }
    ASSERT_EQ(touched.size(), 4u) << "the runner passes all four coins";
    EXPECT_EQ(balances, (std::vector<int>{11, 12, 13, 14})) << "one coin each, on top of the stored 10";
    ASSERT_EQ(paid.size(), touched.size());
    for (size_t i = 0; i < paid.size(); ++i) {
        SCOPED_TRACE(i);
        // The plus flies for 0.7 s (42 frames at 60 Hz); no payment before it arrives.
        EXPECT_GE(paid[i] - touched[i], 40);
        EXPECT_LE(paid[i] - touched[i], 50);
    }

    ASSERT_TRUE(r.prefs.is_object());
    EXPECT_EQ(r.prefs.value("Coins", -1), 14);
}

}  // namespace
}  // namespace heft::app::test
