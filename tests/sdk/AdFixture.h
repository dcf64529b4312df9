/*
 * Lets ad tests decide when time passes: scheduled answers arrive during Advance, and the test
 * then compares what was recorded. Make builds a network from JSON, registers recording callbacks
 * for interstitial and rewarded ads, initialises it unless told not to, and empties both records,
 * so a scenario starts with nothing heard. Callbacks end up as short texts in calls, log rows in
 * rows; TakeCalls drains the first, RowSummary reads the second without clearing it.
 */
#pragma once
// A local ad network on a simulated clock, with every SdkEventLog row and every callback
// recorded (with the thread it ran on).
#include <gtest/gtest.h>

#include "engine/core/SessionState.h"

#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/platform/Device.h"
#include "engine/platform/SdkEventLog.h"
#include "sdk/SdkScheduler.h"
#include "sdk/ads/LocalAdNetwork.h"

namespace heft::test {

inline const std::string kInter = "c81127d6721cbbef";
inline const std::string kReward = "e4a84aba45d83a62";
inline const std::string kBanner = "57fb16ac47dbad70";

class AdTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetEchoToStderr(false);
        SessionState::Reset();
        rowsListener_ = SdkEventLog::AddListener([this](int, const nlohmann::json& row) {
            // value() with a default lets a row without an "sdk" field be passed over, where a
            // plain lookup would fail.
            if (row.value("sdk", "") == "ads") rows.push_back(row);
        });
    }
    void TearDown() override {
        // The network goes while the listener and the scheduler it was built on still exist, so a
        // row logged on the way out finds its listener.
        network.reset();
        SdkEventLog::RemoveListener(rowsListener_);
        SessionState::Reset();
    }

    // Behaviour from inline JSON; initialised and with both kinds' callbacks recorded.
    void Make(const char* behaviourJson, uint64_t seed = 7, bool init = true) {
        AdBehaviour b;
        // Set before Apply so that the JSON can override it. The advance of 0.25 s below is chosen
        // to outlast this 0.2 s; a test with a longer delay must advance further itself.
        b.initDelay = 0.2;
        b.Apply(nlohmann::json::parse(behaviourJson), "test");
        // A further Make in the same test replaces the network but keeps the scheduler, so
        // simulated time runs on from where it was.
        network = std::make_unique<LocalAdNetwork>(scheduler, b, seed);
        // The sets are filled by position. The first four entries match in both kinds, but the
        // fifth is the display for interstitials and the reward for rewarded ads, so no display of
        // a rewarded ad is ever recorded.
        network->RegisterInterstitialCallbacks({
            [this](const std::string& u) { Call("inter.loaded " + u); },
            [this](const std::string& u, const AdError& e) { Call("inter.loadFailed " + u + " " + e.message); },
            [this](const std::string& u, const AdError& e) { Call("inter.displayFailed " + u + " " + e.message); },
            [this](const std::string& u) { Call("inter.hidden " + u); },
            [this](const std::string& u) { Call("inter.displayed " + u); },
        });
        network->RegisterRewardedCallbacks({
            [this](const std::string& u) { Call("rv.loaded " + u); },
            [this](const std::string& u, const AdError& e) { Call("rv.loadFailed " + u + " " + e.message); },
            [this](const std::string& u, const AdError& e) { Call("rv.displayFailed " + u + " " + e.message); },
            [this](const std::string& u) { Call("rv.hidden " + u); },
            [this](const std::string& u) { Call("rv.reward " + u); },
        });
        if (init) {
            network->Initialize();
            scheduler.Advance(0.25);
        }
        calls.clear();
        rows.clear();
    }
    void Call(const std::string& what) {
        // Callbacks arrive on the SDK thread while the test thread takes the list, so both go
        // through this lock.
        std::lock_guard<std::mutex> lock(mutex_);
        calls.push_back(what);
        if (std::this_thread::get_id() == mainThread) ++callsOnMainThread;
    }
    std::vector<std::string> TakeCalls() {
        std::lock_guard<std::mutex> lock(mutex_);
        auto c = std::move(calls);
        // A moved-from vector has no guaranteed content; clearing it makes sure the next batch
        // starts empty.
        calls.clear();
        return c;
    }
    // "kind result" of every ads row.
    std::vector<std::string> RowSummary() const {
        std::vector<std::string> out;
        // A row without a result keeps the blank after its kind, as in "OnInterstitialDisplayed ",
        // and expected lists must include it.
        for (const auto& r : rows) out.push_back(r.value("kind", "") + " " + r.value("result", ""));
        return out;
    }
    void Advance(double seconds) { scheduler.Advance(seconds); }

    // Declared before network, so it is destroyed after it.
    SdkScheduler scheduler{SdkScheduler::Clock::Simulated};
    std::unique_ptr<LocalAdNetwork> network;
    std::vector<std::string> calls;
    std::vector<nlohmann::json> rows;
    // Make does not reset this, so a test with several scenarios checks the total so far.
    int callsOnMainThread = 0;
    const std::thread::id mainThread = std::this_thread::get_id();

private:
    std::mutex mutex_;
    int rowsListener_ = 0;
};

using Calls = std::vector<std::string>;

}  // namespace heft::test
