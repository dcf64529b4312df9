/*
 * Drives the mediation adapter through a fake ad network and checks three outputs: the SDK calls
 * it makes, the result given to the caller of a show, and the messages delivered on the bus. A
 * typical test calls Create(), starts a show, fires a stored SDK callback through SdkThen() and
 * then reads the result. Time moves only through Step() and StepSeconds(), so cooldowns and the
 * show timeout are reached by stepping frames. The last tests cover the text kept by ad messages
 * and the parsing of the timeout setting.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/SessionState.h"
#include "engine/platform/MainThreadDispatcher.h"
#include "engine/reflect/Serialize.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/ads/AdsMessages.h"
#include "game/ads/AdsTimer.h"
#include "game/ads/MediationAds.h"
#include "game/core/GameManager.h"
#include "sdk/ads/AdNetwork.h"
#include "sdk/ads/AdSettings.h"
#include "tests/game/ads/FakeNetwork.h"
#include "tests/game/core/BusFixture.h"

namespace heft::test {
namespace {

// Subscribes to both ad messages with an empty handler, so that they have a receiver. The tests
// read the messages through the delivery listener set in SetUp(), not here.
class AdListener final : public Behaviour {
public:
    void Start() override {
        Msg::AddListener<Ads_WatchedAd>(this, &AdListener::On);
        Msg::AddListener<Ads_EventMsg>(this, &AdListener::On);
    }
    void On(Message&) {}
};

// The delivery listener is a lambda without captures, so it reaches the running fixture's list
// through this pointer. SetUp() points it at the new fixture for each test.
std::vector<std::string>* g_delivered = nullptr;

class MediationTest : public BusWorld {
protected:
    void SetUp() override {
        BusWorld::SetUp();
        engine->AddSystem<MainThreadDispatcherSystem>(1);
        settings.sdkKey = std::string(86, 'k');
        settings.android = {"aaaaaaaaaaaaaaaa", "1111111111111111", "2222222222222222"};
        // Short enough to step through: the timeout tests are still waiting at 4.5 seconds and
        // have given up by 5.5.
        settings.showTimeoutSeconds = 5;
        // Must come before Create(), because the adapter made there already calls the network
        // while starting. It is handed addresses, so a test can change net or settings afterwards.
        MediationAds::SetServices(&net, &settings);
        g_delivered = &delivered;
        // Each message becomes its type name followed directly by its JSON fields, such as
        // Ads_EventMsg{"AdPlacement":..., so a prefix can pin down the message type and its first
        // fields together.
        Msg::SetDeliveryListener([](const Message& m) { g_delivered->push_back(std::string(m.type) + Msg::FieldsJson(m)); });
        Make("Ears")->AddComponent<AdListener>();
    }
    void TearDown() override {
        BusWorld::TearDown();
    }
    // The manager with its timer; the bus starts in the first frame (banner, first loads).
    void Create() {
        GameObject* o = Make("AdsManager");
        ads = o->AddComponent<MediationAds>();
        timer = o->AddComponent<AdsTimer>();
        // The tests look for just under these values right after an ad: above 9 of the 10 seconds
        // after an interstitial, above 19 of the 20 after a rewarded video. The frames stepped in
        // between use up the rest.
        timer->InterstitialTimer = 10;
        timer->rvInterstitialTimer = 20;
        timer->interstitialStartLevel = 0;
        Step(2);  // the reports of the bus start are delivered in the next frame
    }
    // Matches by prefix, so a test can leave out trailing fields it does not care about.
    int Delivered(const std::string& prefix) const {
        return static_cast<int>(std::count_if(delivered.begin(), delivered.end(), [&](auto& d) { return d.rfind(prefix, 0) == 0; }));
    }
    // The SDK answers on its own thread; the adapter acts in the next frame.
    void SdkThen(const std::function<void()>& answer) {
        // The answer runs on the test's own thread and is only handed over here. The Step() below
        // is the frame in which the adapter acts on it, so results are checked after SdkThen() has
        // returned.
        answer();
        Step();
    }

    // Shared body for a rewarded video that closes with or without its reward. The result starts
    // at -1 so that a callback that never ran differs from one that passed false (0) or true (1).
    void RewardedEnds(bool reward) {
        Create();
        int result = -1;
        ads->ShowRewardedAd([&](bool w) { result = w; });
        SdkThen([&] {
            if (reward) net.rewarded[0].onRewardReceived("2222222222222222");
            net.rewarded[0].onHidden("2222222222222222");
        });
        EXPECT_EQ(result, reward ? 1 : 0);
        EXPECT_GT(timer->rewardedCooldown(), 19.0f);
        // One request came from the bus start in Create(), the second follows the end of this
        // video.
        EXPECT_EQ(net.Count("loadRv"), 2);  // the next one is requested
    }
    // Shared body for the two ways an interstitial can end. Closing and failing to display differ
    // in the result and in the FailedShow report, but both start the cooldown and request the next
    // ad.
    void InterstitialEnds(bool failed) {
        Create();
        int result = -1;
        ads->ShowInterstitialAd([&](bool r) { result = r; });
        SdkThen([&] {
            if (failed) net.inter[0].onDisplayFailed("1111111111111111", {-1, "busy"});
            else net.inter[0].onHidden("1111111111111111");
        });
        Step();
        // The caller is told whether the ad was seen and counts it; the adapter does not.
        EXPECT_EQ(result, failed ? 0 : 1);
        EXPECT_EQ(Delivered("Ads_WatchedAd"), 0);
        EXPECT_GT(timer->interstitialCooldown(), 9.0f);
        // The prefix stops after the action, so the ad type and the reward fields may hold
        // anything.
        EXPECT_EQ(Delivered(R"(Ads_EventMsg{"AdPlacement":"1111111111111111","AdSdkName":"Mediation","action":"FailedShow")"),
                  failed ? 1 : 0);
        EXPECT_EQ(net.Count("loadInter"), 2);
    }

    FakeNetwork net;
    AdSettings settings;
    MediationAds* ads = nullptr;
    AdsTimer* timer = nullptr;
    std::vector<std::string> delivered;
};

TEST_F(MediationTest, StartsTheSdkBannerAndBothLoadsAtOnce) {
    Create();
    const std::vector<std::string> expected = {
        "initCallback",  "key:86", "init", "createBanner:aaaaaaaaaaaaaaaa", "showBanner:aaaaaaaaaaaaaaaa",
        // the bus starts: banner again, then the interstitial and the rewarded loads
        "createBanner:aaaaaaaaaaaaaaaa", "showBanner:aaaaaaaaaaaaaaaa", "loadInter:1111111111111111",
        "loadRv:2222222222222222"};
    // The whole list is compared, so an extra, missing or reordered SDK call fails the test.
    EXPECT_EQ(net.calls, expected);
    EXPECT_EQ(ads->queuedLoads(), 0u);
    ads->InitializeBanner();  // at the bus start nobody listened yet
    Step();
    EXPECT_EQ(Delivered(R"(Ads_EventMsg{"AdPlacement":"aaaaaaaaaaaaaaaa","AdSdkName":"Mediation","action":"Show","adType":"Banner")"), 1);
    EXPECT_EQ(net.inter.size(), 1u);  // callbacks registered once
    EXPECT_EQ(net.rewarded.size(), 1u);
}

TEST_F(MediationTest, EachLoadFindsTheQueueHoldingOnlyItselfAndStarts) {
    Create();
    // Drops the calls made during the start, so the comparison below sees only the two requests
    // made by hand.
    net.calls.clear();
    ads->InitializeInterstitial();
    ads->InitializeRewarded();
    EXPECT_EQ(net.calls, (std::vector<std::string>{"loadInter:1111111111111111", "loadRv:2222222222222222"}));
    EXPECT_EQ(ads->queuedLoads(), 0u);
    SdkThen([&] { net.rewarded[0].onLoaded("2222222222222222"); });  // nothing waits: no load
    // "load" matches both kinds. The count is still the two requests from above, so the loaded
    // answer triggered no third one.
    EXPECT_EQ(net.Count("load"), 2);
}

// A failed load is not an end of the show: the caller's callback stays uncalled, no watched
// message goes out, and exactly one new request is made. The list is cleared first, so the load
// from the start is not counted.
TEST_F(MediationTest, FailedInterstitialLoadOnlyAsksAgain) {
    Create();
    net.calls.clear();
    bool completed = false;
    ads->ShowInterstitialAd([&](bool) { completed = true; });
    SdkThen([&] { net.inter[0].onLoadFailed("1111111111111111", {204, "no fill"}); });
    EXPECT_FALSE(completed);
    EXPECT_EQ(Delivered("Ads_WatchedAd"), 0);
    EXPECT_EQ(net.Count("loadInter"), 1);
}

TEST_F(MediationTest, RewardedDisplayFailureStillStartsTheCooldown) {
    Create();
    GameManager::SetCurrentLevel(3);
    // With the network always reporting an interstitial as ready, the unavailable answer below
    // comes from the cooldown and not from a missing ad.
    net.interReady = true;
    int result = -1;
    ads->ShowRewardedAd([&](bool w) { result = w; });
    SdkThen([&] { net.rewarded[0].onDisplayFailed("2222222222222222", {-1, "busy"}); });
    EXPECT_EQ(result, 0);
    EXPECT_FALSE(ads->InterstitialAdAvailable());
    // Goes past the 20 seconds of rvInterstitialTimer in quarter-second frames, after which the
    // interstitial is available again.
    StepSeconds(21, 0.25f);
    EXPECT_TRUE(ads->InterstitialAdAvailable());
}

TEST_F(MediationTest, RewardedClosedAfterTheRewardCompletesWatched) { RewardedEnds(true); }
TEST_F(MediationTest, RewardedClosedWithoutTheRewardCompletesSkipped) { RewardedEnds(false); }
TEST_F(MediationTest, InterstitialClosedEndsWatchedAndCooledDown) { InterstitialEnds(false); }
TEST_F(MediationTest, InterstitialDisplayFailureEndsUnseenAndCooledDown) { InterstitialEnds(true); }

TEST_F(MediationTest, PurchasedNoAdsKeepsOnlyRewardedVideos) {
    // Set before Create(), because the banner and the first loads are requested while the manager
    // starts.
    GamePrefs::SetBool("PurchasedNoAds", true);
    Create();
    EXPECT_EQ(net.Count("createBanner"), 0);
    EXPECT_EQ(net.Count("loadInter"), 0);
    EXPECT_EQ(net.Count("loadRv"), 1);
    // The fake does not become ready by loading, so readiness has to be switched on before
    // availability is asked.
    net.rvReady = true;
    EXPECT_TRUE(ads->RewardedAdAvailable());
    ads->ShowRewardedAd([](bool) {});
    EXPECT_EQ(net.Count("showRv"), 1);
}

TEST_F(MediationTest, BuyingNoAdsRemovesTheBanner) {
    Create();
    ads->EnableNoAds();
    EXPECT_EQ(net.Count("destroyBanner:aaaaaaaaaaaaaaaa"), 1);
    EXPECT_FALSE(ads->bannerShown());
}

// Both callbacks run inside the show call itself, which is why no frame is stepped before the
// results are read. They pass false, and the empty call list shows that the SDK was not touched.
TEST_F(MediationTest, AdsOffCompleteAtOnceWithoutTheSdk) {
    Create();
    ads->adsEnabled = false;
    net.calls.clear();
    int inter = -1, rv = -1;
    ads->ShowInterstitialAd([&](bool r) { inter = r; });
    ads->ShowRewardedAd([&](bool r) { rv = r; });
    EXPECT_EQ(inter, 0);
    EXPECT_EQ(rv, 0);
    EXPECT_TRUE(net.calls.empty());
}

TEST_F(MediationTest, ConsentGoesToTheSdk) {
    Create();
    ads->OnConsentDone(true, false);
    // Looks at the last entry, since Create() has already filled the list with its start calls.
    EXPECT_EQ(net.calls.back(), "consent:1");
}

// The timeout is 5 seconds. After 4.5 the caller has heard nothing; one more second makes 5.5 and
// the callback has run once with false. An answer from the SDK after that must neither run the
// callback again nor produce a watched message.
TEST_F(MediationTest, SilentAdCompletesAsFailedAfterTheTimeoutAndALateAnswerIsDropped) {
    Create();
    int calls = 0, result = -1;
    ads->ShowInterstitialAd([&](bool r) { ++calls, result = r; });
    Time::SetTimeScale(0);  // the watchdog runs on real time
    StepSeconds(4.5f, 0.25f);
    EXPECT_EQ(calls, 0);
    StepSeconds(1, 0.25f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(result, 0);  // given up on: not seen
    EXPECT_TRUE(LogContains("reported neither hidden nor failed"));
    Time::SetTimeScale(1);
    // The show was already given up on, so this close finds no waiting caller and the count stays
    // at 1.
    SdkThen([&] { net.inter[0].onHidden("1111111111111111"); });
    EXPECT_EQ(calls, 1);
    Step();
    EXPECT_EQ(Delivered("Ads_WatchedAd"), 0);

    // A rewarded video given up on gives no reward.
    ads->ShowRewardedAd([&](bool r) { ++calls, result = r; });
    StepSeconds(6, 0.25f);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(result, 0);
}

// A rewarded video that reported its reward and then never closes keeps the reward
// when the watchdog gives up on it.
TEST_F(MediationTest, SilentRewardedVideoAfterItsRewardCompletesWatched) {
    Create();
    int calls = 0, result = -1;
    ads->ShowRewardedAd([&](bool r) { ++calls, result = r; });
    // The reward gets a frame of its own before the silence begins, so it is already noted when
    // the timeout ends the show. The result is then 1, where a silent video without a reward gives
    // 0.
    SdkThen([&] { net.rewarded[0].onRewardReceived("2222222222222222"); });
    StepSeconds(6, 0.25f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(LogContains("reported neither hidden nor failed"));
    // A video that paid its reward is not reported as a failed show, although it never closed.
    EXPECT_EQ(Delivered(R"(Ads_EventMsg{"AdPlacement":"2222222222222222","AdSdkName":"Mediation","action":"FailedShow")"), 0);
}

// The adapter keeps its loaders and the texts its reports name from Initialize: each
// rewarded video of a level is loaded again after it ends, shown, completed and reported.
TEST_F(MediationTest, EveryRewardedVideoOfALevelIsLoadedAgainShownAndReported) {
    Create();
    const std::string rewardReport = R"(Ads_EventMsg{"AdPlacement":"2222222222222222","AdSdkName":"Mediation","action":"RewardReceived")";
    const bool watched[] = {true, false, true};
    int reported = 0;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        int result = -1;
        ads->ShowRewardedAd([&](bool w) { result = w; });
        SdkThen([&] {
            if (watched[i]) net.rewarded[0].onRewardReceived("2222222222222222");
            net.rewarded[0].onHidden("2222222222222222");
        });
        // The report is queued while the ending is handled and delivered a frame later, so it
        // needs this extra step.
        Step();
        // Only watched rounds report a reward, so the expected totals after the three rounds are
        // 1, 1 and 2.
        reported += watched[i];
        EXPECT_EQ(result, watched[i] ? 1 : 0);
        EXPECT_EQ(Delivered(rewardReport), reported);
        EXPECT_EQ(net.Count("showRv:2222222222222222"), i + 1);
        // Loads run one ahead of shows because the first came from the bus start: round 0 ends
        // with one show and two loads, round 2 with three shows and four loads.
        EXPECT_EQ(net.Count("loadRv:2222222222222222"), i + 2);
        EXPECT_EQ(ads->queuedLoads(), 0u);
        // Answers the new request, so the next round starts with a loaded video as on a device.
        SdkThen([&] { net.rewarded[0].onLoaded("2222222222222222"); });
    }
}

// A later adapter (a new session of the app) loads and reports its own units, not the
// ones an earlier adapter kept.
TEST_F(MediationTest, AnAdapterMadeLaterLoadsAndReportsItsOwnUnits) {
    Create();
    Object::Destroy(ads->gameObject());
    Step();
    // SetServices() was given the address of this object, so the adapter made by the second
    // Create() sees the new units without another call.
    settings.android = {"bbbbbbbbbbbbbbbb", "3333333333333333", "4444444444444444"};
    net.calls.clear();
    Create();
    ads->OnFinishedInitialization();  // this bus has started already: the SDK's own signal
    EXPECT_EQ(net.Count("loadInter:3333333333333333"), 1);
    EXPECT_EQ(net.Count("loadRv:4444444444444444"), 1);
    ads->ShowRewardedAd([](bool) {});
    SdkThen([&] {
        // The fake still holds the sets of both adapters. Firing all of them and expecting exactly
        // one report below shows that the destroyed adapter no longer answers.
        for (auto& c : net.rewarded) c.onRewardReceived("4444444444444444");  // the first adapter's sets too
        for (auto& c : net.rewarded) c.onHidden("4444444444444444");
    });
    Step();
    EXPECT_EQ(Delivered(R"(Ads_EventMsg{"AdPlacement":"4444444444444444","AdSdkName":"Mediation","action":"RewardReceived")"), 1);
    EXPECT_EQ(Delivered(R"(Ads_EventMsg{"AdPlacement":"2222222222222222")"), 0);
    // One load from the start signal and one after the video ended; the first adapter's unit must
    // not be requested again.
    EXPECT_EQ(net.Count("loadRv:4444444444444444"), 2);
    EXPECT_EQ(net.Count("loadRv:2222222222222222"), 0);
}

// Report texts are kept by value: a message read from its fields names what it was given,
// and one made before a session reset still names its own after it.
TEST_F(MediationTest, AdEventsKeepTheirTextsThroughReadsAndResets) {
    // Long enough to need heap storage in common std::string implementations, so a message that
    // kept only a view of the argument would not be hidden by the inline buffer.
    Ads_EventMsg made(Ads::AdAction::Show, Ads::AdType::Banner, {}, "a placement longer than a short string", "SomeSdk");
    SessionState::Reset();
    EXPECT_EQ(made.AdPlacement(), "a placement longer than a short string");
    EXPECT_EQ(made.AdSdkName(), "SomeSdk");
    MessagePtr read = Msg::GetMessage("Ads_EventMsg");
    const TypeInfo* type = TypeRegistry::Instance().Find<Ads_EventMsg>();
    ASSERT_TRUE(read && type);
    ErrorListContext errors;
    // Only two fields are given. The others must come out with their defaults, as the full JSON
    // compared below shows.
    ASSERT_TRUE(FromJson(*type, read.get(), nlohmann::json::parse(R"({"AdPlacement": "5555555555555555", "AdSdkName": "Other"})"),
                         errors));
    EXPECT_EQ(Msg::FieldsJson(*read),
              R"({"AdPlacement":"5555555555555555","AdSdkName":"Other","action":"Undefined","adType":"Undefined","reward":{"Amount":0.0,"Type":""}})");
    EXPECT_EQ(made.AdPlacement(), "a placement longer than a short string");
}

// Builds a complete settings text around one varying field. A missing field is valid and leaves 60
// seconds, 12.5 is taken as it is, and both 0 and a string are refused with a logged message while
// the value stays at 60.
TEST_F(MediationTest, ShowTimeoutSetting) {
    const std::string units = R"("android": {"banner": "aaaaaaaaaaaaaaaa", "interstitial": "1111111111111111", "rewarded": "2222222222222222"},
        "ios": {"banner": "aaaaaaaaaaaaaaaa", "interstitial": "1111111111111111", "rewarded": "2222222222222222"})";
    const std::string key = "\"sdkKey\": \"" + std::string(86, 'k') + "\", ";
    struct Case {
        const char* timeout;  // the field's JSON, or empty for none
        bool ok;
        double seconds;
    };
    const Case cases[] = {{"", true, 60}, {"12.5", true, 12.5}, {"0", false, 60}, {"\"soon\"", false, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timeout);
        // A fresh object for each case, so 60 is the default and not a value left by the case
        // before.
        AdSettings s;
        std::string text = "{" + key + units;
        // An empty string means the field is left out altogether. Otherwise the text goes in as
        // raw JSON, which lets the "soon" case bring its own quotes.
        if (*c.timeout) text += std::string(", \"showTimeoutSeconds\": ") + c.timeout;
        text += "}";
        EXPECT_EQ(s.LoadText(text, "ads.json"), c.ok);
        EXPECT_DOUBLE_EQ(s.showTimeoutSeconds, c.seconds);
        if (!c.ok) {
            EXPECT_TRUE(LogContains("ads.json: showTimeoutSeconds: expected a number of seconds above 0"));
        }
    }
}

}  // namespace
}  // namespace heft::test
