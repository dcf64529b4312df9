#pragma once
// The local stand-in for the ad-mediation SDK. Behaviour (latency, fill, failures, ad
// length) comes from an AdBehaviour; chance is drawn from the run's seed at the moment of
// the call, so a run's outcomes depend only on the seed and the order of calls. Every
// answer arrives later on the scheduler's thread, never inside the call, and every call
// and callback is a row in SdkEventLog ("sdk": "ads").
//
// Per ad unit: Idle -> (load) Loading -> Ready or Idle -> (show) Showing -> Idle. Only one
// full-screen ad (interstitial or rewarded) shows at a time: a show while another is up
// fails to display. A shown ad closes by itself after adDuration (closeEarly: halfway,
// without the reward), or when CloseFullScreenAd is called (the overlay's close button).
//
// The scheduler must outlive the network.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/ads/AdBehaviour.h"
#include "sdk/ads/AdNetwork.h"

namespace heft {

class SdkScheduler;
class LocalVariableService;

struct AdUnitState {
    std::string unit;
    AdKind kind = AdKind::Interstitial;
    std::string state;  // "idle", "loading", "ready", "showing"; banners "created", "loaded", "visible"
    std::string lastLoad;  // the last load's answer: "loaded", "no fill", an error; empty before one
};

struct FullScreenAd {
    std::string unit;
    AdKind kind = AdKind::Interstitial;
    double secondsLeft = 0;  // until it closes by itself (the countdown)
};

class LocalAdNetwork final : public AdNetwork {
public:
    LocalAdNetwork(SdkScheduler& scheduler, const AdBehaviour& behaviour, uint64_t seed);
    ~LocalAdNetwork() override;

    void AddInitializedCallback(std::function<void()> callback) override;
    void SetSdkKey(const std::string& key) override;
    void Initialize() override;
    bool IsInitialized() const override;
    void SetHasUserConsent(bool consent) override;
    void CreateBanner(const std::string& unit, BannerPosition position) override;
    void ShowBanner(const std::string& unit) override;
    void DestroyBanner(const std::string& unit) override;
    void LoadInterstitial(const std::string& unit) override;
    void ShowInterstitial(const std::string& unit) override;
    bool IsInterstitialReady(const std::string& unit) override;
    void LoadRewarded(const std::string& unit) override;
    void ShowRewarded(const std::string& unit) override;
    bool IsRewardedReady(const std::string& unit) override;
    void RegisterInterstitialCallbacks(InterstitialCallbacks callbacks) override;
    void RegisterRewardedCallbacks(RewardedCallbacks callbacks) override;
    void ShowMediationDebugger() override;
    AdVariableService& variables() override;
    LocalVariableService& localVariables();

    // For the overlays (main thread reads, any thread writes).
    // The shown full-screen ad's kind and time left without copying its unit (asked every
    // frame); false when none is shown.
    bool fullScreenAdTime(AdKind& kind, double& secondsLeft) const;
    std::optional<FullScreenAd> fullScreenAd() const;
    void CloseFullScreenAd();  // the player closes the ad now
    bool bannerVisible() const;
    bool debuggerVisible() const;
    void HideMediationDebugger();
    std::vector<AdUnitState> UnitStates() const;
    const AdBehaviour& behaviour() const;

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;  // scheduled work holds it weakly
};

}  // namespace heft
