/*
 * Lets a test steer what an offer depends on and read back what it caused. Ads answer at once from
 * two switches, analytics names travel through a global pointer into the fixture's list, and a
 * listener turns end-of-game messages into short strings. SetUp installs the sender and the remote
 * service before the components they serve, and TearDown unhooks the service and the pointer while
 * the fixture's members still exist.
 */
#pragma once
// A bus world for the run's offers (speed upgrade, revive, finish multiplier, pickups and
// the magnet): a coin balance, remote values from a table, an ad adapter whose rewarded
// video the test makes available or not, the design events queued for analytics, and the
// level-end requests.
#include <string>
#include <vector>

#include "engine/platform/Device.h"
#include "game/AllTypes.h"
#include "game/ads/AdsManager.h"
#include "game/analytics/GAEvents.h"
#include "game/analytics/PavoRemoteValues.h"
#include "game/core/GameMessages.h"
#include "game/economy/Resource.h"
#include "game/economy/ResourceManager.h"
#include "tests/game/core/BusFixture.h"
#include "tests/game/core/FakeRemote.h"

namespace heft::test {

class OfferAds final : public AdsManager {
public:
    bool rvReady = true;
    bool watch = true;
    int rvShows = 0;
    void Initialize() override {}
    void InitializeBanner() override {}
    void InitializeInterstitial() override {}
    void InitializeRewarded() override {}
    void OnShowInterstitialAd(DoneCallback onDone) override { onDone(true); }
    // Counts the show whether or not it is watched, and runs the callback before returning. It
    // does not look at rvReady, so callers must ask CanShowRewardedAd first.
    void OnShowRewardedAd(DoneCallback onDone) override {
        ++rvShows;
        onDone(watch);
    }
    bool CanShowRewardedAd() override { return rvReady; }
    bool CanShowInterstitialAd() override { return true; }
};

class EndRequests final : public Behaviour {
public:
    std::vector<std::string> ends;  // "win:" or "loss:<reason>"
    void Start() override { Msg::AddListener<Game_EndGame>(this, &EndRequests::On); }
    // The parentheses keep the reason on both outcomes; without them + would bind to "loss:"
    // alone.
    void On(Game_EndGame& m) { ends.push_back((m.success ? "win:" : "loss:") + m.deathReason); }
};

// The sender lambda captures nothing and finds the running fixture's list through this pointer.
inline std::vector<std::string>* g_offerEvents = nullptr;

class RunOffersWorld : public BusWorld {
protected:
    void SetUp() override {
        BusWorld::SetUp();
        RegisterAllTypes(TypeRegistry::Instance());
        g_offerEvents = &events;
        GAEvents::SetSender([](std::string_view n) { g_offerEvents->emplace_back(n); });
        PavoRemoteValues::SetService(&remote);
        Make("Remote")->AddComponent<PavoRemoteValues>();
        Device::SetReachable(true);
        ads = Make("AdsManager")->AddComponent<OfferAds>();
        Make("Analytics")->AddComponent<GAEvents>();
        GAEvents::StartSendingMsgs();
        bank = Make("Resources")->AddComponent<ResourceManager>();
        bank->dictionary.Set(ResourceType::Coin, Resource{.Name = "Coins", .type = ResourceType::Coin});
        requests = Make("Ends")->AddComponent<EndRequests>();
    }
    void TearDown() override {
        PavoRemoteValues::SetService(nullptr);
        g_offerEvents = nullptr;
        BusWorld::TearDown();
    }
    int Coins() const { return ResourceManager::Get(ResourceType::Coin); }
    void SetCoins(int n) {
        // Emptying the balance first makes n the new total: from 30 to 100 it removes 30, then
        // adds 100.
        bank->RemoveResource(ResourceType::Coin, Coins());
        bank->AddResource(ResourceType::Coin, n);
    }
    // The checkpoints reported so far, by their own names, in order.
    std::vector<std::string> Checkpoints() const {
        std::vector<std::string> out;
        // Only names starting with "CP:" count, cut after their last hyphen: "CP:x-y-Start" gives
        // "Start". Without a hyphen, npos + 1 wraps to 0 and the whole name is kept.
        for (const std::string& e : events)
            if (e.rfind("CP:", 0) == 0) out.push_back(e.substr(e.rfind('-') + 1));
        return out;
    }
    bool Sent(const std::string& event) const {
        for (const std::string& e : events)
            if (e == event) return true;
        return false;
    }

    FakeRemote remote;
    OfferAds* ads = nullptr;
    ResourceManager* bank = nullptr;
    EndRequests* requests = nullptr;
    std::vector<std::string> events;
};

}  // namespace heft::test
