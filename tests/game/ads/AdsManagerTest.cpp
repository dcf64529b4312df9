/*
 * Checks when ads may be shown, how an offer reacts to presses and completions, and what is
 * reported about them. The fixture puts a controllable ad adapter and a pacing timer on one
 * object, starts the message bus with a single Step(), and records delivered messages and
 * analytics events as text. Tests then drive the manager, the timer or an offer, and compare show
 * counters, callback counts and the recorded text. Show counters and callbacks change during the
 * press or completion itself, while messages are queued, so a test must step the engine before it
 * counts them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AdsMessages.h"
#include "game/ads/AdsTimer.h"
#include "game/ads/DummyAds.h"
#include "game/ads/RvVideo.h"
#include "game/analytics/GAEvents.h"
#include "game/core/GameManager.h"
#include "tests/game/core/BusFixture.h"
#include "tests/game/core/FakeRemote.h"

namespace heft::test {
namespace {

// An adapter whose loads and completions the test controls.
class HeldAds final : public AdsManager {
public:
    bool interReady = true, rvReady = true;
    bool holdCompletion = false;  // keep onDone for the test to call
    int interLoads = 0, rvLoads = 0, bannerInits = 0, interShows = 0, rvShows = 0;
    std::string order;
    // Holds one completion only; a second show while holdCompletion is set would replace the first
    // callback.
    DoneCallback pending;
    void Initialize() override { order += "I"; }
    void InitializeBanner() override { ++bannerInits, order += "B"; }
    void InitializeInterstitial() override { ++interLoads, order += "N"; }
    void InitializeRewarded() override { ++rvLoads, order += "R"; }
    void OnShowInterstitialAd(DoneCallback onDone) override {
        ++interShows;
        Complete(std::move(onDone), interSeen);
    }
    void OnShowRewardedAd(DoneCallback onDone) override {
        ++rvShows;
        Complete(std::move(onDone), watch);
    }
    bool CanShowRewardedAd() override { return rvReady; }
    bool CanShowInterstitialAd() override { return interReady; }
    // The result handed to a rewarded completion: true means the reward was earned, false that the
    // video was closed early.
    bool watch = true;
    bool interSeen = true;  // false: the interstitial failed to display

private:
    // Unless completion is held, onDone runs inside the show call, before it returns. Callers
    // therefore have to cope with an ad that finishes during their own press handler.
    void Complete(DoneCallback onDone, bool result) {
        if (holdCompletion) pending = std::move(onDone);
        else onDone(result);
    }
};

// Gives the ad messages a listener, so the bus delivers them.
class AdEars final : public Behaviour {
public:
    void Start() override {
        Msg::AddListener<Ads_DisplayedMsg>(this, &AdEars::On);
        Msg::AddListener<Ads_WatchedAd>(this, &AdEars::On);
        Msg::AddListener<Ads_SkippedAd>(this, &AdEars::On);
        Msg::AddListener<Ads_InterstitialNotReady>(this, &AdEars::On);
        Msg::AddListener<Ads_EventMsg>(this, &AdEars::On);
    }
    // Empty on purpose: being registered is what matters, since the delivery listener set in
    // SetUp() does the recording.
    void On(Message&) {}
};

// The delivery listener captures nothing, so it reaches the current fixture's vector through this
// pointer, which SetUp() aims before the first message goes out.
std::vector<std::string>* g_adDelivered = nullptr;

class AdsTest : public BusWorld {
protected:
    void SetUp() override {
        BusWorld::SetUp();
        g_adDelivered = &delivered;
        GAEvents::SetSender([this](std::string_view n) { events.emplace_back(n); });
        // An entry is the message type followed directly by its fields, for example
        // Ads_WatchedAd{"adType":"ReviveRV"}, so a test can match the type alone or the type with
        // its fields.
        Msg::SetDeliveryListener([](const Message& m) { g_adDelivered->push_back(std::string(m.type) + Msg::FieldsJson(m)); });
        PavoRemoteValues::SetService(&remote);
        Make("Remote")->AddComponent<PavoRemoteValues>();
        Make("Ears")->AddComponent<AdEars>();
        Device::SetReachable(true);
        services = Make("AdsManager");
        ads = services->AddComponent<HeldAds>();
        timer = services->AddComponent<AdsTimer>();
        // Known pacing for the tests: 10 seconds after an interstitial, 20 after a rewarded video,
        // and interstitials only above level 3. `remote` is still empty when the bus starts, so
        // these values stay in force.
        timer->InterstitialTimer = 10;
        timer->rvInterstitialTimer = 20;
        timer->interstitialStartLevel = 3;
        Make("Analytics")->AddComponent<GAEvents>();
        GAEvents::StartSendingMsgs();
        Step();  // the bus starts: first loads, remote values
    }
    void TearDown() override {
        // The service pointer is static but `remote` belongs to this fixture, so it is cleared
        // before the fixture goes away. Reachability is shared in the same way and is restored for
        // the test that switches it off.
        PavoRemoteValues::SetService(nullptr);
        Device::SetReachable(true);
        BusWorld::TearDown();
    }
    // Counts entries that start with `prefix`, not exact matches: "CP:" takes in all checkpoint
    // events, whatever level and suffix follow.
    int Count(const std::vector<std::string>& v, const std::string& prefix) const {
        return static_cast<int>(std::count_if(v.begin(), v.end(), [&](const std::string& s) { return s.rfind(prefix, 0) == 0; }));
    }
    // The two ad types differ so that a recorded message shows which ad it was about. Without
    // buttons both references stay unset, and a test has to call the press handler directly.
    RvVideo* MakeOffer(bool withButtons = true) {
        GameObject* o = Make("Offer");
        RvVideo* v = o->AddComponent<RvVideo>();
        v->RvAdType = GameAdType::ReviveRV;
        v->InterAdType = GameAdType::GameEndedInter;
        if (withButtons) {
            v->RvButton = Make("Rv")->AddComponent<Button>();
            v->LoseItButton = Make("LoseIt")->AddComponent<Button>();
        }
        return v;
    }

    FakeRemote remote;
    GameObject* services = nullptr;
    HeldAds* ads = nullptr;
    AdsTimer* timer = nullptr;
    std::vector<std::string> events, delivered;
};

TEST_F(AdsTest, CreationStartsTheSdkThenBannerAndLoadsWhenTheBusStarts) {
    EXPECT_EQ(ads->order, "IBNR");
    EXPECT_EQ(AdsManager::instance.Get(), ads);
    Step(3);  // the one-shot handler removed itself
    EXPECT_EQ(ads->bannerInits, 1);
    // A second manager removes its own object; the first stays.
    GameObject* copy = Make("Copy");
    copy->AddComponent<DummyAds>();
    Step();
    EXPECT_EQ(AdsManager::instance.Get(), ads);
}

TEST_F(AdsTest, RemoteValuesReplaceTheDesignerDefaultsWhenTheBusStarts) {
    // The fixture's bus already started; a fresh timer on a fresh bus reads them.
    remote.values = {{"Ads_InterstitialTimer", "5.5"}, {"Ads_RvTimer", "7"}, {"Ads_InterstitialStartLevel", "1"}};
    AdsTimer* t = Make("T")->AddComponent<AdsTimer>();
    // No Step() runs between creating the timer and this call, so the timer must already be
    // listening when AddComponent returns.
    Msg::CustomStart.Invoke();
    EXPECT_FLOAT_EQ(t->InterstitialTimer, 5.5f);
    EXPECT_FLOAT_EQ(t->rvInterstitialTimer, 7.0f);
    EXPECT_EQ(t->interstitialStartLevel, 1);
}

// The level must be above the start level, and both cooldowns must have run out. In the fifth case
// both ads end together and 11 seconds pass: the interstitial's 10 are over, but 9 of the rewarded
// video's 20 remain, so the answer is no. In the last case the video ends 0.5 seconds after the
// interstitial and 20.5 more pass, which clears both.
TEST_F(AdsTest, InterstitialPacing) {
    struct Case {
        const char* name;
        int level;
        float afterInter, afterRv;  // seconds played since each kind of ad ended; <0: none
        bool expected;
    };
    const Case cases[] = {
        {"at the start level itself", 3, -1, -1, false},
        {"first level after it", 4, -1, -1, true},
        {"inside the interstitial cooldown", 4, 9, -1, false},
        {"interstitial cooldown over", 4, 10.5f, -1, true},
        {"after a rewarded video, interstitial cooldown over", 4, 11, 11, false},
        {"after-rewarded cooldown over", 4, 21, 20.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AdsTimer* t = Make("Pacer")->AddComponent<AdsTimer>();
        t->InterstitialTimer = 10;
        t->rvInterstitialTimer = 20;
        t->interstitialStartLevel = 3;
        // The interstitial (when any) ended first, the rewarded video later.
        if (c.afterInter >= 0) t->InterstitialDone();
        // Plays the gap between the two endings, so afterInter must not be smaller than afterRv in
        // a case that has both.
        if (c.afterInter >= 0 && c.afterRv >= 0) StepSeconds(c.afterInter - c.afterRv, 0.25f);
        if (c.afterRv >= 0) t->RewardedDone();
        // The remaining time counts from the ad that ended last. With neither ad both values are
        // -1, and max() turns that into no time at all.
        StepSeconds(c.afterRv >= 0 ? c.afterRv : std::max(c.afterInter, 0.0f), 0.25f);
        EXPECT_EQ(t->CanShowInterstitial(c.level), c.expected);
        Object::Destroy(t->gameObject());
        Step();
    }
}

// The manager is told that the video ended and the timer on the same object is read, so this also
// covers the hand-over between them. Thirty seconds at time scale 0 leave all 20 on the cooldown;
// 21 at normal scale use it up.
TEST_F(AdsTest, CooldownsDoNotRunWhileTheGameIsPaused) {
    ads->RewardedDone();
    Time::SetTimeScale(0);
    StepSeconds(30, 0.25f);
    EXPECT_FLOAT_EQ(timer->rewardedCooldown(), 20.0f);
    Time::SetTimeScale(1);
    StepSeconds(21, 0.25f);
    EXPECT_LE(timer->rewardedCooldown(), 0.0f);
}

TEST_F(AdsTest, InterstitialAdAvailableFollowsTheRulesInOrder) {
    GameManager::SetCurrentLevel(5);
    EXPECT_TRUE(ads->InterstitialAdAvailable());

    // Not loaded: a load is requested and the game is told.
    ads->interReady = false;
    // Start-up has already requested a load, so the test compares against this count and not
    // against zero.
    const int loads = ads->interLoads;
    EXPECT_FALSE(ads->InterstitialAdAvailable());
    EXPECT_EQ(ads->interLoads, loads + 1);
    Step();
    EXPECT_EQ(Count(delivered, "Ads_InterstitialNotReady"), 1);

    // Switched off remotely: no load, no message.
    remote.values["Interstitial_Enabled"] = "false";
    // The interstitial is still not ready here. An unchanged load count therefore shows that the
    // remote switch is checked before readiness; asked the other way round, the call would request
    // another load.
    EXPECT_FALSE(ads->InterstitialAdAvailable());
    EXPECT_EQ(ads->interLoads, loads + 1);
    // Removes the remote switch so that the next refusal can only come from the purchase.
    remote.values.erase("Interstitial_Enabled");

    // Ad removal bought: nothing is requested, rewarded videos still work.
    ads->EnableNoAds();
    EXPECT_FALSE(ads->InterstitialAdAvailable());
    EXPECT_EQ(ads->interLoads, loads + 1);
    // Delivers anything the last two refusals might have queued; without this step the unchanged
    // count below would prove nothing.
    Step();
    EXPECT_EQ(Count(delivered, "Ads_InterstitialNotReady"), 1);
    EXPECT_TRUE(ads->RewardedAdAvailable());
    remote.values["RV_Enabled"] = "false";
    EXPECT_FALSE(ads->RewardedAdAvailable());
}

TEST_F(AdsTest, StoredFlags) {
    EXPECT_FALSE(AdsManager::PurchasedNoAds());
    AdsManager::SetPurchasedNoAds(false);  // writing always switches it on
    EXPECT_TRUE(AdsManager::PurchasedNoAds());
    EXPECT_EQ(GamePrefs::GetInt("PurchasedNoAds", 0), 1);
    // Reading uses the flag up: the first call returns true and stores 0, and later calls return
    // false.
    for (auto read : {&AdsManager::FirstTime, &AdsManager::FirstTimeDone}) {
        EXPECT_TRUE(read());
        EXPECT_FALSE(read());
    }
    // The default passed here is 1, so a result of 0 proves that the value was really stored.
    EXPECT_EQ(GamePrefs::GetInt("FirstTimeOpen", 1), 0);
    EXPECT_EQ(GamePrefs::GetInt("FirstTimeOpenDone", 1), 0);
}

TEST_F(AdsTest, EventAdaptersReportTheirActionAndKind) {
    ads->OnInterHandleLeavingApplication("Sdk", "unit-1");
    ads->OnRewardedHandleUserEarnedReward("Sdk", "unit-2", Ads::Reward{"coins", 2.5});
    ads->OnBannerHandleRewardedAdFailedToLoad("Sdk", "unit-3");
    Step();
    // The text must match exactly. A call without a reward still carries an empty one, and a
    // banner that fails to load is reported with the action FailedShow.
    const std::vector<std::string> expected = {
        R"(Ads_EventMsg{"AdPlacement":"unit-1","AdSdkName":"Sdk","action":"Clicked","adType":"Interstitial","reward":{"Amount":0.0,"Type":""}})",
        R"(Ads_EventMsg{"AdPlacement":"unit-2","AdSdkName":"Sdk","action":"RewardReceived","adType":"RewardedVideo","reward":{"Amount":2.5,"Type":"coins"}})",
        R"(Ads_EventMsg{"AdPlacement":"unit-3","AdSdkName":"Sdk","action":"FailedShow","adType":"Banner","reward":{"Amount":0.0,"Type":""}})",
    };
    std::vector<std::string> got;
    for (const auto& d : delivered)
        if (d.rfind("Ads_EventMsg", 0) == 0) got.push_back(d);
    // Comparing whole lists checks the order and the number of messages as well as their text.
    EXPECT_EQ(got, expected);
}

TEST_F(AdsTest, OfferInitialiseAnnouncesAndWaitsForAVideo) {
    ads->rvReady = false;
    RvVideo* offer = MakeOffer();
    offer->WatchInterstitialOnLoseIt = true;
    offer->Initialize();
    EXPECT_FALSE(offer->RvButton->interactable());
    Step();
    EXPECT_EQ(Count(delivered, R"(Ads_DisplayedMsg{"adType":"ReviveRV"})"), 1);
    EXPECT_EQ(Count(delivered, R"(Ads_DisplayedMsg{"adType":"GameEndedInter"})"), 1);
    ads->rvReady = true;
    // Initialize() is not called again: the offer itself has to notice that a video has become
    // ready and enable its button.
    StepSeconds(0.3f);
    EXPECT_TRUE(offer->RvButton->interactable());
    // No network: not pressable again, and a press only runs the selection callback.
    Device::SetReachable(false);
    int selected = 0;
    // A video is ready by now, so the missing network alone keeps the button off. Only the third
    // callback, the selection one, is given.
    offer->Initialize({}, {}, [&] { ++selected; });
    EXPECT_FALSE(offer->RvButton->interactable());
    offer->OnRVButtonClicked();
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(ads->rvShows, 0);
}

// With the completion held, the first press leaves a video open and the second must be ignored.
// Completing it releases the offer, so the third press brings the show count to 2.
TEST_F(AdsTest, DoublePressShowsOneVideoUntilItCompletes) {
    ads->holdCompletion = true;
    RvVideo* offer = MakeOffer();
    int watched = 0;
    offer->Initialize([&] { ++watched; });
    offer->OnRVButtonClicked();
    offer->OnRVButtonClicked();
    EXPECT_EQ(ads->rvShows, 1);
    ads->pending(true);
    EXPECT_EQ(watched, 1);
    offer->OnRVButtonClicked();
    EXPECT_EQ(ads->rvShows, 2);
}

// Both the callback passed in code and the designer's event run only when the reward was earned.
// The two checkpoint events around the video appear either way, and so does the release of the
// pressed state, without which an early close would leave the offer dead.
TEST_F(AdsTest, RewardedCompletionWithAndWithoutTheReward) {
    for (bool watch : {true, false}) {
        SCOPED_TRACE(watch ? "watched" : "closed early");
        delivered.clear();
        events.clear();
        ads->watch = watch;
        RvVideo* offer = MakeOffer();
        int watched = 0, designer = 0;
        offer->OnAdWatchedEvent.AddListener([&] { ++designer; });
        offer->Initialize([&] { ++watched; });
        offer->OnRVButtonClicked();
        Step(2);
        EXPECT_EQ(watched, watch ? 1 : 0);
        EXPECT_EQ(designer, watch ? 1 : 0);
        EXPECT_EQ(Count(delivered, R"(Ads_WatchedAd{"adType":"ReviveRV"})"), watch ? 1 : 0);
        EXPECT_EQ(Count(delivered, R"(Ads_SkippedAd{"adType":"ReviveRV"})"), watch ? 0 : 1);
        EXPECT_EQ(Count(events, "CP:") , 2);
        EXPECT_NE(std::find_if(events.begin(), events.end(), [](auto& e) { return e.ends_with("-Before_RV"); }), events.end());
        EXPECT_NE(std::find_if(events.begin(), events.end(), [](auto& e) { return e.ends_with("-After_RV"); }), events.end());
        EXPECT_FALSE(offer->clickedForTests());
        Object::Destroy(offer->gameObject());
        Step();
    }
}

TEST_F(AdsTest, PressWithoutAVideoDoesNothingButTheSelection) {
    ads->rvReady = false;
    // Made without buttons, so the offer must also cope with unset button references.
    RvVideo* offer = MakeOffer(false);
    int selected = 0;
    offer->Initialize({}, {}, [&] { ++selected; });
    offer->OnRVButtonClicked();
    Step();
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(ads->rvShows, 0);
    // The checkpoints belong to a video that is actually shown, so a press that shows none must
    // not log them.
    EXPECT_EQ(Count(events, "CP:"), 0);
}

// Declining must run the no-thanks callback exactly once on every path. Level 3 is not above the
// start level, so the last case skips the interstitial and declines directly. An interstitial that
// fails to display counts as a show but not as watched.
TEST_F(AdsTest, LoseItButton) {
    struct Case {
        const char* name;
        bool throughInterstitial;
        int level;  // the fixture's start level is 3
        int interShows;
        int watchedInter;
        bool seen = true;
    };
    const Case cases[] = {
        {"declines at once", false, 5, 0, 0},
        {"through an allowed interstitial", true, 5, 1, 1},
        {"through an interstitial that failed to display", true, 5, 1, 0, false},
        {"interstitial not allowed: declines at once", true, 3, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        delivered.clear();
        ads->interShows = 0;
        ads->interSeen = c.seen;
        GameManager::SetCurrentLevel(c.level);
        RvVideo* offer = MakeOffer();
        offer->WatchInterstitialOnLoseIt = c.throughInterstitial;
        int noThanks = 0, selected = 0;
        offer->Initialize({}, [&] { ++noThanks; }, [&] { ++selected; });
        // Goes through the button and not the handler, so the listener that Initialize() attaches
        // is tested too.
        offer->LoseItButton->onClick.Invoke();
        Step();
        EXPECT_EQ(noThanks, 1);
        EXPECT_EQ(selected, 1);
        EXPECT_EQ(ads->interShows, c.interShows);
        EXPECT_EQ(Count(delivered, R"(Ads_WatchedAd{"adType":"GameEndedInter"})"), c.watchedInter);
        Object::Destroy(offer->gameObject());
        Step();
    }
}

// An offer listens to its buttons at load and again when shown: a press must still run
// its handler once, and a button swapped in between must be the one that answers.
TEST_F(AdsTest, OfferButtonsHaveOneHandlerHoweverOftenItListens) {
    struct Case {
        const char* name;
        bool listenAtLoad;
        int shows;
        bool swapButton;
    };
    const Case cases[] = {
        {"shown once", false, 1, false},
        {"listened at load, then shown", true, 1, false},
        {"shown twice", false, 2, false},
        {"listened at load, button swapped, then shown", true, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RvVideo* offer = MakeOffer();
        if (c.listenAtLoad) offer->ListenToButtons();
        // Taken before the swap, because afterwards the offer no longer refers to this button.
        Button* old = offer->LoseItButton.Get();
        if (c.swapButton) offer->LoseItButton = Make("OtherLoseIt")->AddComponent<Button>();
        int noThanks = 0;
        // Each pass attaches handlers again. If they added up, two shows would make a single press
        // count 2 instead of 1.
        for (int i = 0; i < c.shows; ++i) offer->Initialize({}, [&] { ++noThanks; });
        offer->LoseItButton->onClick.Invoke();
        EXPECT_EQ(noThanks, 1);
        if (c.swapButton) {
            old->onClick.Invoke();
            EXPECT_EQ(noThanks, 1) << "the old button lost its handler";
        }
        Object::Destroy(offer->gameObject());
        Step();
    }
}

TEST_F(AdsTest, DummyAdsCompletesAtOnceAsWatched) {
    // The Step() that follows is needed: while the first manager exists, a second one removes its
    // own object. The adapter and the timer share the destroyed object, so `ads` and `timer` must
    // not be used from here on.
    Object::Destroy(services);
    Step();
    GameObject* dummy = Make("Dummy");
    dummy->AddComponent<DummyAds>();
    ASSERT_TRUE(AdsManager::instance);
    RvVideo* offer = MakeOffer();
    int watched = 0;
    offer->Initialize([&] { ++watched; });
    offer->RvButton->onClick.Invoke();
    Step();
    EXPECT_EQ(watched, 1);
    EXPECT_EQ(Count(delivered, R"(Ads_WatchedAd{"adType":"ReviveRV"})"), 1);
    EXPECT_EQ(Count(events, "CP:"), 2);
    offer->RvButton->onClick.Invoke();  // works again afterwards
    // Checked without a Step(), because DummyAds completes within the press itself.
    EXPECT_EQ(watched, 2);
}

}  // namespace
}  // namespace heft::test
