#pragma once
// The ad-mediation SDK as the game's adapter uses it: exactly these operations. Callbacks
// arrive on an SDK thread, never on the main thread: the adapter hands what touches game
// state to MainThreadDispatcher. Calls may come from any thread (callbacks included).
#include <functional>
#include <string>
#include <string_view>

namespace heft {

enum class AdKind { Banner, Interstitial, Rewarded };
enum class BannerPosition { BottomCenter, TopCenter };

struct AdError {
    int code = 0;
    std::string message;
};

struct InterstitialCallbacks {
    std::function<void(const std::string& unit)> onLoaded;
    std::function<void(const std::string& unit, const AdError&)> onLoadFailed;
    std::function<void(const std::string& unit, const AdError&)> onDisplayFailed;
    std::function<void(const std::string& unit)> onHidden;
    std::function<void(const std::string& unit)> onDisplayed;
};

struct RewardedCallbacks {
    std::function<void(const std::string& unit)> onLoaded;
    std::function<void(const std::string& unit, const AdError&)> onLoadFailed;
    std::function<void(const std::string& unit, const AdError&)> onDisplayFailed;
    std::function<void(const std::string& unit)> onHidden;
    std::function<void(const std::string& unit)> onRewardReceived;
};

// The SDK's remote variable service.
class AdVariableService {
public:
    virtual ~AdVariableService() = default;
    virtual void LoadVariables() = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
    virtual bool GetBoolean(const std::string& key, bool defaultValue) = 0;
    // Reads for per-frame paths: the key as a view and the text written into `out`, which
    // keeps its capacity. They answer as GetString and GetBoolean do (by default through them).
    virtual void ReadString(std::string_view key, std::string_view defaultValue, std::string& out) {
        out = GetString(std::string(key), std::string(defaultValue));
    }
    virtual bool ReadBoolean(std::string_view key, bool defaultValue) { return GetBoolean(std::string(key), defaultValue); }
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    // Each callback is called once, when the SDK has initialised (at once, on the SDK
    // thread, when it already has).
    virtual void AddInitializedCallback(std::function<void()> callback) = 0;
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetHasUserConsent(bool consent) = 0;

    virtual void CreateBanner(const std::string& unit, BannerPosition position) = 0;
    virtual void ShowBanner(const std::string& unit) = 0;
    virtual void DestroyBanner(const std::string& unit) = 0;

    virtual void LoadInterstitial(const std::string& unit) = 0;
    virtual void ShowInterstitial(const std::string& unit) = 0;
    virtual bool IsInterstitialReady(const std::string& unit) = 0;
    virtual void LoadRewarded(const std::string& unit) = 0;
    virtual void ShowRewarded(const std::string& unit) = 0;
    virtual bool IsRewardedReady(const std::string& unit) = 0;

    // Registered callbacks add up; every registered set hears every ad of its kind.
    virtual void RegisterInterstitialCallbacks(InterstitialCallbacks callbacks) = 0;
    virtual void RegisterRewardedCallbacks(RewardedCallbacks callbacks) = 0;

    virtual void ShowMediationDebugger() = 0;
    virtual AdVariableService& variables() = 0;
};

}  // namespace heft
