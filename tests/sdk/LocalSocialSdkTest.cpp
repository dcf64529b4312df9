/*
 * Takes LocalSocialSdk through one start: Init finishes only when MainThreadDispatcher runs its
 * pending work, and calls before and after that point are compared by the rows they leave in
 * SdkEventLog.
 */
#include <gtest/gtest.h>

#include "engine/core/SessionState.h"

#include "engine/platform/MainThreadDispatcher.h"
#include "engine/platform/SdkEventLog.h"
#include "sdk/social/LocalSocialSdk.h"

namespace heft {
namespace {

TEST(LocalSocialSdkTest, InitCompletesOnTheNextFrameThenEventsAreLogged) {
    SessionState::Reset();
    std::vector<std::string> rows;
    int h = SdkEventLog::AddListener([&](int, const nlohmann::json& r) { rows.push_back(r.dump()); });
    LocalSocialSdk social;
    // Each flag starts opposite to what its callback should set, so a callback that never runs
    // fails the test.
    bool done = false, shown = true;
    social.Init([&] { done = true; }, [&](bool s) { shown = s; });
    EXPECT_FALSE(social.IsInitialized());
    social.ActivateApp();  // too early: ignored with a warning
    MainThreadDispatcher::RunPending();
    EXPECT_TRUE(done);
    EXPECT_TRUE(social.IsInitialized());
    social.ActivateApp();
    social.LogAppEvent("Level Started", std::nullopt, {{"Level", 3}});
    social.SetGameShown(false);
    SdkEventLog::RemoveListener(h);
    EXPECT_FALSE(shown);
    // ActivateApp was called twice, but the early call only left its "not initialized" row and was
    // not counted.
    EXPECT_EQ(social.activations(), 1);
    EXPECT_EQ(rows, (std::vector<std::string>{
                        R"({"kind":"init","sdk":"social"})",
                        R"({"kind":"activate","result":"not initialized","sdk":"social"})",
                        R"({"kind":"activate","sdk":"social"})",
                        R"({"kind":"appEvent","name":"Level Started","params":{"Level":3},"sdk":"social"})"}));
}

}  // namespace
}  // namespace heft
