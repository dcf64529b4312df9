// The stand-ins inside a frame loop, as a headless run has them: simulated time moves
// with the frames, callbacks come from the SDK thread and are handed to the main thread,
// and two runs with the same seed record the same rows at the same frames.
#include <gtest/gtest.h>

#include "engine/core/SessionState.h"

#include <filesystem>
#include <thread>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/platform/MainThreadDispatcher.h"
#include "engine/platform/SdkEventLog.h"
#include "sdk/SdkServices.h"
#include "sdk/ads/LocalAdNetwork.h"
#include "sdk/analytics/LocalAnalytics.h"
#include "tests/support/TestWorld.h"

namespace heft {
namespace {

std::string ContentDir() {
    return test::SourceDir() + "/content";
}

struct RunLog {
    std::vector<std::string> rows;       // frame + row, as events.jsonl has them
    std::vector<std::string> onMain;     // what the adapter did on the main thread, with the frame
};

RunLog HeadlessRun(uint64_t seed) {
    RunLog log;
    int frame = 0;
    int h = SdkEventLog::AddListener([&](int, const nlohmann::json& r) {
        log.rows.push_back(std::to_string(frame) + " " + r.dump());
    });
    {
        SdkServicesOptions o;
        o.contentDir = ContentDir();
        o.seed = seed;
        o.simulatedClock = true;
        o.adsOverride = nlohmann::json::parse(
            R"({"initDelay": 0.25, "loadLatency": 0.5, "adDuration": 2, "interstitial": {"fill": 0.5}})");
        SdkServices sdk(o);
        SessionState::Reset();
        Engine engine;
        engine.CreateEmptyScene();
        sdk.Install(engine, 5);
        LocalAdNetwork& ads = sdk.ads();
        const std::string unit = sdk.adSettings().android.interstitial;
        const auto mainId = std::this_thread::get_id();
        auto onMain = [&](std::string what) {
            MainThreadDispatcher::Enqueue([&, what] {
                log.onMain.push_back(std::to_string(frame) + " " + what +
                                     (std::this_thread::get_id() == mainId ? "" : " OFF MAIN"));
                if (what != "initialized") ads.LoadInterstitial(unit);  // keep one loading
            });
        };
        ads.RegisterInterstitialCallbacks({[&](const std::string&) { onMain("loaded"); },
                                           [&](const std::string&, const AdError& e) { onMain("failed " + e.message); },
                                           {}, [&](const std::string&) { onMain("hidden"); }, {}});
        ads.AddInitializedCallback([&] { onMain("initialized"); });
        ads.SetSdkKey(sdk.adSettings().sdkKey);
        ads.Initialize();
        ads.LoadInterstitial(unit);
        for (frame = 0; frame < 600; ++frame) {
            if (frame % 120 == 60 && ads.IsInterstitialReady(unit)) ads.ShowInterstitial(unit);
            engine.Step(1.0f / 60);
        }
    }
    SdkEventLog::RemoveListener(h);
    return log;
}

TEST(SdkServicesTest, HeadlessRunsAreRepeatableFrameByFrame) {
    Debug::SetEchoToStderr(false);
    const RunLog a = HeadlessRun(5), b = HeadlessRun(5);
    EXPECT_EQ(a.rows, b.rows);
    EXPECT_EQ(a.onMain, b.onMain);
    ASSERT_FALSE(a.onMain.empty());
    for (const auto& s : a.onMain) EXPECT_EQ(s.find("OFF MAIN"), std::string::npos) << s;
    // Frame 14 is the one whose time reaches 0.25 s (15 frames of 1/60 s); the callback's
    // action runs at the start of that very frame.
    EXPECT_EQ(a.onMain.front(), "14 initialized");
    bool shown = false;
    for (const auto& s : a.onMain) shown |= s.find("hidden") != std::string::npos;
    EXPECT_TRUE(shown);
}

}  // namespace
}  // namespace heft
