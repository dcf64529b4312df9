/*
 * Drives the local ad network through loading, showing and closing, and checks which callbacks
 * come, in what order and on which thread. In the usual pattern Make sets the behaviour, a call
 * asks for something, Advance lets the SDK thread deliver what is due, and TakeCalls empties the
 * record so the next check sees new calls alone. An ad has to be loaded before it can be shown,
 * and once shown it has to be loaded again. Two tests work on the scheduler directly, and the last
 * one runs on the real clock.
 */
#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>

#include "tests/sdk/AdFixture.h"

namespace heft::test {
namespace {

TEST_F(AdTest, InterstitialLoadsShowsAndClosesOnTheSdkThreadAtItsTimes) {
    Make(R"({"loadLatency": 0.5, "adDuration": 3})");
    network->LoadInterstitial(kInter);
    // Stops 0.01 s short of the 0.5 s latency; the next advance goes to 0.51 s and passes it.
    Advance(0.49);
    EXPECT_TRUE(TakeCalls().empty());
    EXPECT_FALSE(network->IsInterstitialReady(kInter));
    Advance(0.02);
    EXPECT_EQ(TakeCalls(), Calls{"inter.loaded " + kInter});
    EXPECT_TRUE(network->IsInterstitialReady(kInter));

    network->ShowInterstitial(kInter);
    EXPECT_TRUE(TakeCalls().empty()) << "nothing answers inside the call";
    // The ad counts as up from the call itself, although its displayed callback waits for the next
    // advance.
    ASSERT_TRUE(network->fullScreenAd());
    Advance(1.0 / 60);
    EXPECT_EQ(TakeCalls(), Calls{"inter.displayed " + kInter});
    // The countdown starts at the show call and not at the displayed callback, so one frame of
    // 1/60 s is already gone.
    EXPECT_NEAR(network->fullScreenAd()->secondsLeft, 3 - 1.0 / 60, 1e-9);
    Advance(3);
    EXPECT_EQ(TakeCalls(), Calls{"inter.hidden " + kInter});
    EXPECT_FALSE(network->fullScreenAd());
    EXPECT_FALSE(network->IsInterstitialReady(kInter)) << "a shown ad is spent";
    EXPECT_EQ(callsOnMainThread, 0);
    // Readiness queries are logged too, so adding or removing an IsInterstitialReady check above
    // changes this list.
    EXPECT_EQ(RowSummary(), (Calls{"LoadInterstitial loading", "IsInterstitialReady false", "OnInterstitialLoaded loaded",
                                   "IsInterstitialReady true", "ShowInterstitial showing", "OnInterstitialDisplayed ",
                                   "OnInterstitialHidden watched", "IsInterstitialReady false"}));
}

TEST_F(AdTest, LoadOutcomesFollowTheBehaviourAndTheNetwork) {
    struct Case {
        const char* behaviour;
        bool online;
        const char* interstitial;  // the callback, after the unit: "" for loaded, else the error
        const char* rewarded;
    } cases[] = {
        {R"({"fill": true})", true, "", ""},
        {R"({"fill": false})", true, "no fill", "no fill"},
        {R"({"fill": true, "interstitial": {"fill": 0}})", true, "no fill", ""},
        {R"({"rewarded": {"fill": false}, "fill": true})", true, "", "no fill"},
        {R"({"loadFail": 1})", true, "load failed", "load failed"},
        {R"({"reachable": false})", true, "no network", "no network"},
        {R"({})", false, "no network", "no network"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        // "No network" has two separate causes: the behaviour's reachable field and the state of
        // the device. The last case leaves the behaviour at its defaults and turns off just the
        // device.
        Device::SetReachable(c.online);
        Make(c.behaviour);
        network->LoadInterstitial(kInter);
        network->LoadRewarded(kReward);
        Advance(1);
        auto expect = [](const char* kind, const std::string& unit, const char* error) {
            return *error ? std::string(kind) + ".loadFailed " + unit + " " + error : std::string(kind) + ".loaded " + unit;
        };
        // The interstitial was asked for first, so its answer is expected first.
        EXPECT_EQ(TakeCalls(), (Calls{expect("inter", kInter, c.interstitial), expect("rv", kReward, c.rewarded)}));
        EXPECT_EQ(network->IsInterstitialReady(kInter), !*c.interstitial);
        EXPECT_EQ(callsOnMainThread, 0);
    }
}

TEST_F(AdTest, LoadsBeforeInitialisationAnswerAfterIt) {
    // With init false the network is left uninitialised, but the fixture's initDelay of 0.2 s
    // still applies to the Initialize call below.
    Make(R"({"loadLatency": 0.5})", 7, false);
    network->LoadInterstitial(kInter);
    Advance(1);
    // A load made before Initialize is not kept for later: it fails with its own error and has to
    // be asked for again.
    EXPECT_EQ(TakeCalls(), Calls{"inter.loadFailed " + kInter + " SDK not initialized"});

    bool initialised = false;
    network->AddInitializedCallback([&] { initialised = true; });
    network->Initialize();  // 0.2 s
    network->LoadInterstitial(kInter);
    // The load is due at 0.2 + 0.5 = 0.7 s. At 0.6 s it must still be silent, though an answer
    // counted from the call would have come at 0.5 s; the next advance reaches 0.8 s.
    Advance(0.6);
    EXPECT_TRUE(initialised);
    EXPECT_TRUE(TakeCalls().empty()) << "answers 0.5 s after the SDK is up, not after the call";
    Advance(0.2);
    EXPECT_EQ(TakeCalls(), Calls{"inter.loaded " + kInter});
}

TEST_F(AdTest, RewardedWatchedClosedEarlyAndFailedToDisplay) {
    // A watched ad grants its reward before it reports being hidden, and one closed early reports
    // just the hiding. Displays do not appear, because the fixture records none for rewarded ads.
    struct Case {
        const char* behaviour;
        Calls afterShow;
    } cases[] = {
        {R"({"adDuration": 2})", {"rv.reward " + kReward, "rv.hidden " + kReward}},
        {R"({"adDuration": 2, "rewarded": {"closeEarly": true}})", {"rv.hidden " + kReward}},
        {R"({"displayFail": 1})", {"rv.displayFailed " + kReward + " display failed"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.behaviour);
        Make(c.behaviour);
        network->LoadRewarded(kReward);
        Advance(1);
        TakeCalls();
        network->ShowRewarded(kReward);
        Advance(5);
        EXPECT_EQ(TakeCalls(), c.afterShow);
        // Holds for the failed display as well: the attempt uses up the loaded ad.
        EXPECT_FALSE(network->IsRewardedReady(kReward));
        EXPECT_FALSE(network->fullScreenAd());
    }
}

TEST_F(AdTest, ClosingBeforeTheCountdownEndsGrantsNoReward) {
    Make(R"({"adDuration": 5})");
    network->LoadRewarded(kReward);
    Advance(1);
    network->ShowRewarded(kReward);
    // Two of the five seconds have passed, so the ad is still up when it is closed.
    Advance(2);
    TakeCalls();
    network->CloseFullScreenAd();
    Advance(0.01);
    EXPECT_EQ(TakeCalls(), Calls{"rv.hidden " + kReward});
    // The countdown would have ended 5 s after the show. This goes well beyond that point, so a
    // close or reward left in the schedule would be heard.
    Advance(10);
    EXPECT_TRUE(TakeCalls().empty()) << "the countdown's own close is void";
}

TEST_F(AdTest, NeverTwoFullScreenAdsAtOnce) {
    Make(R"({"adDuration": 3})");
    network->LoadInterstitial(kInter);
    network->LoadRewarded(kReward);
    Advance(1);
    TakeCalls();
    network->ShowInterstitial(kInter);
    // Asked for while the interstitial is up. The refusal is reported through displayFailed on the
    // next advance and, unlike a failed display, does not use up the loaded ad.
    network->ShowRewarded(kReward);
    Advance(0.1);
    EXPECT_EQ(TakeCalls(), (Calls{"inter.displayed " + kInter, "rv.displayFailed " + kReward + " another ad is showing"}));
    EXPECT_EQ(network->fullScreenAd()->unit, kInter);
    EXPECT_TRUE(network->IsRewardedReady(kReward)) << "the refused ad stays loaded";
    // 0.1 + 3 = 3.1 s, past the 3 s interstitial. Once it has closed, the rewarded ad can be shown
    // without a new load.
    Advance(3);
    TakeCalls();
    network->ShowRewarded(kReward);
    Advance(0.1);
    EXPECT_EQ(network->fullScreenAd()->kind, AdKind::Rewarded);
}

TEST_F(AdTest, ShowingWhatIsNotLoadedFailsToDisplay) {
    Make(R"({})");
    network->ShowInterstitial(kInter);
    Advance(0.1);
    // The failure is a callback like the others and arrives with the advance, so callers need no
    // special path for an ad that was never loaded.
    EXPECT_EQ(TakeCalls(), Calls{"inter.displayFailed " + kInter + " ad not ready"});
}

TEST_F(AdTest, AnAdThatNeverCallsBackStaysUpAndSaysNothing) {
    Make(R"({"interstitial": {"neverCallBack": true}})");
    network->LoadInterstitial(kInter);
    Advance(1);
    TakeCalls();
    network->ShowInterstitial(kInter);
    // A simulated hour, far longer than a countdown would need to close the ad. The load itself
    // must still work, since an ad that is not loaded would not be up at the end.
    Advance(3600);
    EXPECT_TRUE(TakeCalls().empty());
    EXPECT_TRUE(network->fullScreenAd());
}

// The same seed and calls give the same outcomes; chance does not depend on timing.
TEST_F(AdTest, OutcomesAreFixedBySeed) {
    auto run = [this](uint64_t seed) {
        // Each run gets a new network, but the scheduler's clock goes on from the run before.
        // Equal results for equal seeds therefore do not depend on the time at which a run starts.
        Make(R"({"fill": 0.5, "loadLatency": 0.1})", seed);
        for (int i = 0; i < 40; ++i) {
            network->LoadInterstitial(kInter);
            Advance(0.2);
            if (network->IsInterstitialReady(kInter)) {
                network->ShowInterstitial(kInter);
                // Gives the ad time to close, so that it does not block the show in a later round.
                Advance(10);
            }
        }
        return TakeCalls();
    };
    const Calls a = run(11), b = run(11), c = run(12);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    // Both outcomes have to occur. A network that ignored the fill of 0.5 would also repeat itself
    // and pass the comparison of a and b.
    EXPECT_NE(std::find(a.begin(), a.end(), "inter.loadFailed " + kInter + " no fill"), a.end());
    EXPECT_NE(std::find(a.begin(), a.end(), "inter.loaded " + kInter), a.end());
}

TEST_F(AdTest, BannerLoadsAndShowsAtTheBottom) {
    Make(R"({"banner": {"loadLatency": 0.3}})");
    network->CreateBanner(kBanner, BannerPosition::BottomCenter);
    // Asked for before the banner has loaded. The request is remembered: the banner appears by
    // itself once its 0.3 s are over, with no second call.
    network->ShowBanner(kBanner);
    EXPECT_FALSE(network->bannerVisible());
    Advance(0.4);
    EXPECT_TRUE(network->bannerVisible());
    network->DestroyBanner(kBanner);
    // Destroying takes effect inside the call; no advance is needed.
    EXPECT_FALSE(network->bannerVisible());
    EXPECT_EQ(RowSummary(), (Calls{"CreateBanner bottom-center", "ShowBanner shown", "OnBannerLoaded loaded",
                                   "DestroyBanner destroyed"}));
}

TEST_F(AdTest, TheDebuggerListsUnitsAndTheirStates) {
    Make(R"({"loadLatency": 1})");
    network->CreateBanner(kBanner, BannerPosition::BottomCenter);
    network->LoadInterstitial(kInter);
    network->LoadRewarded(kReward);
    Advance(1.5);
    network->ShowRewarded(kReward);
    // No advance lies between the show and this call, so the state "showing" must be visible at
    // once.
    network->ShowMediationDebugger();
    EXPECT_TRUE(network->debuggerVisible());
    std::vector<std::string> states;
    for (const auto& u : network->UnitStates()) states.push_back(u.unit + " " + u.state);
    // A banner that has loaded is listed as "loaded", a full-screen ad as "ready".
    EXPECT_EQ(states, (Calls{kBanner + " loaded", kInter + " ready", kReward + " showing"}));
}

TEST_F(AdTest, ScheduledWorkWaitsForTheNextAdvanceEvenWithNoDelay) {
    std::atomic<int> ran{0};
    scheduler.Schedule(0, [&] { ++ran; });
    // Gives the SDK thread real time to run the task too early. A zero delay makes the task due at
    // once, but under the simulated clock it must still wait for Advance.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(ran.load(), 0);
    scheduler.Advance(0);
    // Checked straight after the call: Advance does not return until the due work has run, and the
    // fixture's tests rely on this whenever they take calls after it. The counter is atomic
    // because the task runs on another thread.
    EXPECT_EQ(ran.load(), 1);
}

// The network keeps what it tells about between ads (the shown unit, the callback lists it
// copies the sets into, the units' names): a later ad must never hear an earlier one's.
TEST_F(AdTest, EachOfSeveralAdsInARunNamesItsOwnUnitAndRewardsOnlyWhenWatched) {
    Make(R"({"adDuration": 2})");
    const std::string second = "9f1e2d3c4b5a6978";  // added to the units after the first was loaded
    network->LoadRewarded(std::string(kReward));
    Advance(1);
    network->LoadRewarded(std::string(second));
    network->LoadInterstitial(std::string(kInter));
    Advance(1);
    TakeCalls();
    // unit refers to strings that outlive the loop. kReward comes first and again last, so the
    // last step would show anything left over from the ads between.
    struct Step {
        const std::string& unit;
        bool rewarded;
        bool closeEarly;
        Calls heard;
    } steps[] = {
        {kReward, true, false, {"rv.reward " + kReward, "rv.hidden " + kReward}},
        {second, true, true, {"rv.hidden " + second}},
        {kInter, false, false, {"inter.displayed " + kInter, "inter.hidden " + kInter}},
        {kReward, true, false, {"rv.reward " + kReward, "rv.hidden " + kReward}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.unit);
        // The caller's unit text is gone before the answers come: they name the network's own.
        const auto unitCopy = [&] { return std::string(s.unit); };
        // The first three steps use the ads loaded above. The fourth finds kReward spent by the
        // first step and has to load it again; its loaded call is dropped so that heard lists just
        // what follows the show.
        if (!(s.rewarded ? network->IsRewardedReady(s.unit) : network->IsInterstitialReady(s.unit))) {
            s.rewarded ? network->LoadRewarded(unitCopy()) : network->LoadInterstitial(unitCopy());
            Advance(1);
            TakeCalls();
        }
        s.rewarded ? network->ShowRewarded(unitCopy()) : network->ShowInterstitial(unitCopy());
        Advance(0.01);
        ASSERT_TRUE(network->fullScreenAd());
        EXPECT_EQ(network->fullScreenAd()->unit, s.unit);
        // Closes the ad 0.01 s into its 2 s. The 3 s below still run past the regular end, so a
        // reward granted by mistake would be recorded.
        if (s.closeEarly) network->CloseFullScreenAd();
        Advance(3);
        EXPECT_EQ(TakeCalls(), s.heard);
        EXPECT_FALSE(network->fullScreenAd());
    }
}

// Callbacks run outside the network's lock on a copy of the registered sets: one may call
// the network (no deadlock) and register a set, which hears only later answers.
TEST_F(AdTest, ACallbackMayCallTheNetworkAndRegisterASetThatHearsOnlyLaterAnswers) {
    Make(R"({"adDuration": 1})");
    bool registered = false;
    RewardedCallbacks reloadOnHidden;
    // Registered beside the fixture's recording set, which goes on hearing the same answers.
    reloadOnHidden.onHidden = [&](const std::string& u) {
        network->LoadRewarded(u);  // the adapter's pattern: load the next one at once
        // onHidden runs again after the second show; without this check a second late set would be
        // added then.
        if (registered) return;
        registered = true;
        RewardedCallbacks late;
        late.onHidden = [this](const std::string& unit) { Call("late.hidden " + unit); };
        late.onLoaded = [this](const std::string& unit) { Call("late.loaded " + unit); };
        network->RegisterRewardedCallbacks(std::move(late));
    };
    network->RegisterRewardedCallbacks(std::move(reloadOnHidden));
    network->LoadRewarded(kReward);
    Advance(1);
    TakeCalls();
    network->ShowRewarded(kReward);
    Advance(2);
    // The late set was registered while this hidden was being delivered, so it must not hear that
    // one.
    EXPECT_EQ(TakeCalls(), (Calls{"rv.reward " + kReward, "rv.hidden " + kReward}));
    Advance(1);  // the load the callback asked for
    // Sets are called in the order they were registered, so the fixture's entry comes before the
    // late one, here and in the last check.
    EXPECT_EQ(TakeCalls(), (Calls{"rv.loaded " + kReward, "late.loaded " + kReward}));
    network->ShowRewarded(kReward);
    Advance(2);
    EXPECT_EQ(TakeCalls(), (Calls{"rv.reward " + kReward, "rv.hidden " + kReward, "late.hidden " + kReward}));
}

// Tasks too large to keep in place are wrapped; either kind runs once, in due order, with
// what it captured.
TEST_F(AdTest, ScheduledTasksOfAnySizeRunInDueOrderWithTheirCaptures) {
    std::vector<std::string> ran;
    // Twice the in-place size, so a lambda that captures it by value cannot be kept in place and
    // takes the wrapped path.
    std::array<char, SdkScheduler::kTaskBytes * 2> big{};
    big.fill('b');
    // Long enough to live on the heap in the usual string implementations, so a capture that was
    // moved or destroyed wrongly is more likely to show.
    const std::string small = "a captured text longer than a short string";
    // Scheduled first but due last, which tells order by due time apart from order of scheduling.
    // The two tasks at 0.1 s are due together and run in the order they were scheduled.
    scheduler.Schedule(0.2, [&ran, big] { ran.push_back("big " + std::string(big.begin(), big.begin() + 3)); });
    scheduler.Schedule(0.1, [&ran, small] { ran.push_back("small " + small.substr(0, 8)); });
    scheduler.Schedule(0.1, [&ran, big] { ran.push_back("big2 " + std::to_string(big.size())); });
    // 0.15 s lies between the two due times; the next advance reaches 0.25 s and releases the last
    // task.
    scheduler.Advance(0.15);
    EXPECT_EQ(ran, (std::vector<std::string>{"small a captur", "big2 " + std::to_string(big.size())}));
    scheduler.Advance(0.1);
    EXPECT_EQ(ran.back(), "big bbb");
    EXPECT_EQ(ran.size(), 3u);
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}

TEST(AdRealClockTest, CallbacksArriveOnTheSdkThreadWithoutAdvancing) {
    SdkScheduler scheduler(SdkScheduler::Clock::Real);
    AdBehaviour b;
    b.initDelay = 0;
    b.interstitial.loadLatency = 0.01;
    LocalAdNetwork network(scheduler, b, 1);
    std::mutex m;
    std::condition_variable cv;
    bool loaded = false;
    std::thread::id on;
    // Runs on the SDK thread, so the flag and thread id are written under the mutex that the
    // waiting test holds when it reads them.
    network.RegisterInterstitialCallbacks({[&](const std::string&) {
                                               std::lock_guard<std::mutex> l(m);
                                               loaded = true;
                                               on = std::this_thread::get_id();
                                               cv.notify_all();
                                           },
                                           {}, {}, {}, {}});
    network.Initialize();
    network.LoadInterstitial(kInter);
    std::unique_lock<std::mutex> l(m);
    // The predicate covers a callback that came before the wait began: loaded is then already true
    // and no wake-up is needed. The 10 s are a limit for failure, since the load takes about 0.01
    // s.
    ASSERT_TRUE(cv.wait_for(l, std::chrono::seconds(10), [&] { return loaded; }));
    EXPECT_NE(on, std::this_thread::get_id());
}

}  // namespace
}  // namespace heft::test
