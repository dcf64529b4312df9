#pragma once
// The ad manager on the ad-mediation SDK: the banner, one interstitial and one rewarded
// video kept loaded through a load queue, shows with completions, cooldowns and reports
// (SDK name "Mediation"). SDK callbacks come on an SDK thread: each is handed to the
// main thread before it touches anything.
//
// The key and ad units come from content/settings/ads.json (the run's SDK services). A
// shown ad that reports neither hidden nor failed within showTimeoutSeconds completes as
// failed with a warning, so a silent SDK cannot hold the restart for ever.
#include <memory>
#include <string>
#include <vector>

#include "game/ads/AdsManager.h"
#include "game/ads/MediationLoader.h"

namespace heft {

class AdNetwork;
struct Game_GameStarted;
struct AdSettings;
template <class T>
class TypeBuilder;

class MediationAds final : public AdsManager {
public:
    static void Reflect(TypeBuilder<MediationAds>& t);

    std::string SdkKey;
    std::string AndroidBannerKey, AndroidInterstitialKey, AndroidRewardedkey;
    std::string IOSBannerKey, IOSInterstitialKey, IOSRewardedkey;
    std::string ChinaIOSBannerKey, ChinaIOSInterstitialKey, ChinaIOSRewardedKey;
    bool adsEnabled = true;
    float showTimeoutSeconds = 60;

    // The SDK and settings the next adapters use instead of the run's (tests); null: the run's.
    static void SetServices(AdNetwork* network, const AdSettings* settings);

    bool AdsEnabled() const;
    void OnConsentDone(bool adConcent, bool analyticsConcent);
    void OnGameStarted(Game_GameStarted& message);
    // Queues one of the adapter's two loaders (kept from Initialize, so a load after each
    // ad makes nothing).
    void Queue(MediationLoader& loader);
    void DeQueue();
    void DoneInterstitial(bool shown);
    void DoneRewarded();

    void OnEnableNoAds() override;
    void Initialize() override;
    void InitializeBanner() override;
    void InitializeInterstitial() override;
    void InitializeRewarded() override;
    void ShowBanner() override;
    void HideBanner() override;
    void OnShowInterstitialAd(DoneCallback onDone) override;
    void OnShowRewardedAd(DoneCallback onDone) override;
    bool CanShowRewardedAd() override;
    bool CanShowInterstitialAd() override;

    size_t queuedLoads() const { return loaders.size(); }
    bool bannerShown() const { return bannerActive; }

    // The run's ad behaviour may ask for DummyAds instead: this adapter then hands its
    // object to one and removes itself.
    void Awake() override;
    void Update() override;

private:
    enum class Showing { None, Interstitial, Rewarded };
    void RegisterInterstitialCallbacks();
    void RegisterRewardedCallbacks();
    void Report(Ads::AdAction action, Ads::AdType type, const std::string& placement);
    void OnInterstitialHidden();
    void OnInterstitialDisplayFailed();
    void OnRewardedHidden();
    void OnRewardedDisplayFailed();

    std::string bannerKey, interstitialKey, rewardedKey;
    bool initializedInterstitial = false, initializedRewarded = false;
    std::unique_ptr<MediationLoader> interstitialLoader_, rewardedLoader_;
    std::vector<MediationLoader*> loaders;  // in queue order; room made at Initialize
    DoneCallback onDone;
    bool bannerActive = false;
    bool watchedRewardedAd = false;
    AdNetwork* network_ = nullptr;
    Showing showing_ = Showing::None;
    float shownFor_ = 0;
};

}  // namespace heft
