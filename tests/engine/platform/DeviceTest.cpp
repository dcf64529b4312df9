/*
 * Checks that Device counts vibrations, reports each one to SdkEventLog listeners as a JSON row
 * and follows its reachability switch. The state is static, so each test resets the session first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/SessionState.h"
#include "engine/platform/Device.h"
#include "engine/platform/SdkEventLog.h"

namespace heft {
namespace {

TEST(DeviceTest, VibrationsAreCountedAndRecordedAsDeviceEvents) {
    SessionState::Reset();
    std::vector<std::string> rows;
    int h = SdkEventLog::AddListener([&](int, const nlohmann::json& row) { rows.push_back(row.dump()); });
    Device::Vibrate(30);
    Device::HeavyImpact();
    SdkEventLog::RemoveListener(h);
    EXPECT_EQ(Device::vibrationCount(), 2);
    ASSERT_EQ(rows.size(), 2u);
    // The JSON library keeps object keys sorted, so the dumped text has a fixed order.
    EXPECT_EQ(rows[0], R"({"kind":"vibrate","ms":30,"sdk":"device"})");
    EXPECT_EQ(rows[1], R"({"kind":"haptic","sdk":"device","style":"heavy"})");
}

TEST(DeviceTest, ReachabilityFollowsTheOfflineSwitch) {
    SessionState::Reset();
    EXPECT_TRUE(Device::reachable());
    Device::SetReachable(false);
    EXPECT_EQ(Device::internetReachability(), NetworkReachability::NotReachable);
    // Puts reachability back for tests that run later in the same process.
    SessionState::Reset();
}

}  // namespace
}  // namespace heft
