#include "sdk/ads/LocalAdNetwork.h"

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/core/Debug.h"
#include "engine/platform/Device.h"
#include "engine/platform/SdkEventLog.h"
#include "sdk/SdkScheduler.h"
#include "sdk/ads/AdSettings.h"
#include "sdk/ads/LocalVariableService.h"

namespace heft {

// Named, not anonymous: the network's Impl (a class with linkage) keeps one in each unit.
namespace local_ads {
enum class UnitState { Idle, Loading, Ready, Showing };
}  // namespace local_ads
using local_ads::UnitState;

namespace {

const char* KindName(AdKind k) {
    switch (k) {
        case AdKind::Banner: return "Banner";
        case AdKind::Interstitial: return "Interstitial";
        default: return "Rewarded";
    }
}

const char* StateName(UnitState s) {
    switch (s) {
        case UnitState::Idle: return "idle";
        case UnitState::Loading: return "loading";
        case UnitState::Ready: return "ready";
        default: return "showing";
    }
}

// Error codes in the style of mediation SDKs.
const AdError kNoFill{204, "no fill"};
const AdError kNoNetwork{-1009, "no network"};
const AdError kLoadFailed{-1, "load failed"};
const AdError kNotInitialized{-5601, "SDK not initialized"};
const AdError kDisplayFailed{-23, "display failed"};
const AdError kNotReady{-24, "ad not ready"};
const AdError kAnotherShowing{-25, "another ad is showing"};
}  // namespace

struct LocalAdNetwork::Impl : std::enable_shared_from_this<Impl> {
    struct Unit {
        AdKind kind = AdKind::Interstitial;
        UnitState state = UnitState::Idle;
        uint64_t token = 0;
        std::string lastLoad;
    };
    struct Banner {
        bool loaded = false, visible = false;
        uint64_t token = 0;
        std::string lastLoad;
    };

    Impl(SdkScheduler& s, const AdBehaviour& b, uint64_t seed) : scheduler(s), behaviour(b), rng(seed) {}

    SdkScheduler& scheduler;
    const AdBehaviour behaviour;
    LocalVariableService variables;
    mutable std::mutex mutex;
    std::mt19937_64 rng;
    std::map<std::string, Unit> units;
    std::map<std::string, Banner> banners;
    std::vector<std::function<void()>> initCallbacks;
    std::vector<InterstitialCallbacks> interstitialCallbacks;
    std::vector<RewardedCallbacks> rewardedCallbacks;
    bool initializing = false, initialized = false, debugger = false;
    std::string sdkKey;
    uint64_t nextToken = 1;
    // The full-screen ad on screen.
    std::string shownUnit;
    AdKind shownKind = AdKind::Interstitial;
    uint64_t showToken = 0;
    double closesAt = 0;
    bool silent = false;  // neverCallBack

    // A uniform draw in [0, 1) that is the same on every platform for a seed.
    double Draw() { return static_cast<double>(rng() >> 11) * 0x1.0p-53; }

    // Built only when the log has a listener: readiness is asked about on per-frame paths.
    static void Row(const char* kind, const std::string& unit, const std::string& result) {
        SdkEventLog::AppendLazy([&] {
            nlohmann::json r = {{"sdk", "ads"}, {"kind", kind}};
            if (!unit.empty()) r["unit"] = unit;
            if (!result.empty()) r["result"] = result;
            return r;
        });
    }
    static std::string Op(const char* verb, AdKind k) { return std::string(verb) + KindName(k); }

    template <class F>
    void Later(double delay, F f) {
        std::weak_ptr<Impl> weak = shared_from_this();
        scheduler.Schedule(delay, [weak, f = std::move(f)]() mutable {
            if (auto self = weak.lock()) f(*self);
        });
    }

    bool Reachable() const { return behaviour.reachable && Device::reachable(); }

    void Load(AdKind kind, const std::string& unit) {
        std::lock_guard<std::mutex> lock(mutex);
        Unit& u = units[unit];
        u.kind = kind;
        const std::string op = Op("Load", kind);
        if (u.state != UnitState::Idle) {
            Row(op.c_str(), unit, std::string("ignored: ") + StateName(u.state));
            return;
        }
        const AdKindBehaviour& b = behaviour.Of(static_cast<int>(kind));
        // Both draws every time, so one outcome does not shift the next load's chance.
        const double failRoll = Draw(), fillRoll = Draw();
        std::optional<AdError> error;
        if (!initialized && !initializing) error = kNotInitialized;
        else if (!Reachable()) error = kNoNetwork;
        else if (failRoll < b.loadFail) error = kLoadFailed;
        else if (fillRoll >= b.fill) error = kNoFill;
        double delay = b.loadLatency;
        if (initializing && !initialized) delay += std::max(0.0, initAt - scheduler.Now());
        u.state = UnitState::Loading;
        u.token = nextToken++;
        Row(op.c_str(), unit, "loading");
        Later(delay, [kind, unit, token = u.token, error](Impl& self) { self.LoadDone(kind, unit, token, error); });
    }

    void LoadDone(AdKind kind, const std::string& unit, uint64_t token, std::optional<AdError> error) {
        std::vector<InterstitialCallbacks> ic;
        std::vector<RewardedCallbacks> rc;
        {
            std::lock_guard<std::mutex> lock(mutex);
            Unit& u = units[unit];
            if (u.token != token || u.state != UnitState::Loading) return;
            u.state = error ? UnitState::Idle : UnitState::Ready;
            u.lastLoad = error ? error->message : "loaded";
            Row(Op("On", kind).append(error ? "LoadFailed" : "Loaded").c_str(), unit,
                error ? error->message : "loaded");
            ic = interstitialCallbacks;
            rc = rewardedCallbacks;
        }
        if (kind == AdKind::Interstitial)
            for (auto& c : ic) {
                if (error && c.onLoadFailed) c.onLoadFailed(unit, *error);
                if (!error && c.onLoaded) c.onLoaded(unit);
            }
        else
            for (auto& c : rc) {
                if (error && c.onLoadFailed) c.onLoadFailed(unit, *error);
                if (!error && c.onLoaded) c.onLoaded(unit);
            }
    }

    void Show(AdKind kind, const std::string& unit) {
        std::lock_guard<std::mutex> lock(mutex);
        Unit& u = units[unit];
        const std::string op = Op("Show", kind);
        const AdKindBehaviour& b = behaviour.Of(static_cast<int>(kind));
        std::optional<AdError> error;
        if (!shownUnit.empty()) error = kAnotherShowing;
        else if (u.state != UnitState::Ready || u.kind != kind) error = kNotReady;
        else if (Draw() < b.displayFail) {
            error = kDisplayFailed;
            u.state = UnitState::Idle;  // the loaded ad is spent
        }
        if (error) {
            Row(op.c_str(), unit, error->message);
            Later(0, [kind, unit, e = *error](Impl& self) { self.DisplayFailed(kind, unit, e); });
            return;
        }
        u.state = UnitState::Showing;
        shownUnit = unit;
        shownKind = kind;
        showToken = nextToken++;
        silent = b.neverCallBack;
        const double length = b.closeEarly ? b.adDuration * 0.5 : b.adDuration;
        closesAt = scheduler.Now() + length;
        Row(op.c_str(), unit, "showing");
        if (silent) return;  // up for good, and it never says so
        Later(0, [kind, unit, token = showToken](Impl& self) { self.Displayed(kind, unit, token); });
        Later(length, [token = showToken, watched = !b.closeEarly](Impl& self) { self.Close(token, watched); });
    }

    void DisplayFailed(AdKind kind, const std::string& unit, const AdError& e) {
        std::vector<InterstitialCallbacks> ic;
        std::vector<RewardedCallbacks> rc;
        {
            std::lock_guard<std::mutex> lock(mutex);
            Row(Op("On", kind).append("DisplayFailed").c_str(), unit, e.message);
            ic = interstitialCallbacks;
            rc = rewardedCallbacks;
        }
        if (kind == AdKind::Interstitial) {
            for (auto& c : ic)
                if (c.onDisplayFailed) c.onDisplayFailed(unit, e);
        } else {
            for (auto& c : rc)
                if (c.onDisplayFailed) c.onDisplayFailed(unit, e);
        }
    }

    void Displayed(AdKind kind, const std::string& unit, uint64_t token) {
        std::vector<InterstitialCallbacks> ic;
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (token != showToken || shownUnit != unit) return;
            Row(Op("On", kind).append("Displayed").c_str(), unit, "");
            ic = interstitialCallbacks;
        }
        if (kind == AdKind::Interstitial)
            for (auto& c : ic)
                if (c.onDisplayed) c.onDisplayed(unit);
    }

    // The ad ends: watched to the end (a rewarded ad grants its reward) or closed early.
    void Close(uint64_t token, bool watched) {
        std::vector<InterstitialCallbacks> ic;
        std::vector<RewardedCallbacks> rc;
        std::string unit;
        AdKind kind;
        bool quiet;
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (token != showToken || shownUnit.empty()) return;
            unit = shownUnit;
            kind = shownKind;
            quiet = silent;
            units[unit].state = UnitState::Idle;
            shownUnit.clear();
            showToken = 0;
            if (quiet) return;
            if (kind == AdKind::Rewarded && watched) Row("OnRewardedRewardReceived", unit, "");
            Row(Op("On", kind).append("Hidden").c_str(), unit, watched ? "watched" : "closed early");
            ic = interstitialCallbacks;
            rc = rewardedCallbacks;
        }
        if (kind == AdKind::Interstitial) {
            for (auto& c : ic)
                if (c.onHidden) c.onHidden(unit);
        } else {
            if (watched)
                for (auto& c : rc)
                    if (c.onRewardReceived) c.onRewardReceived(unit);
            for (auto& c : rc)
                if (c.onHidden) c.onHidden(unit);
        }
    }

    double initAt = 0;
};

LocalAdNetwork::LocalAdNetwork(SdkScheduler& scheduler, const AdBehaviour& behaviour, uint64_t seed)
    : impl_(std::make_shared<Impl>(scheduler, behaviour, seed)) {}

LocalAdNetwork::~LocalAdNetwork() = default;

void LocalAdNetwork::AddInitializedCallback(std::function<void()> callback) {
    if (!callback) return;
    std::lock_guard<std::mutex> lock(impl_->mutex);
    Impl::Row("AddInitializedCallback", "", impl_->initialized ? "initialized" : "waiting");
    if (impl_->initialized) impl_->Later(0, [cb = std::move(callback)](Impl&) { cb(); });
    else impl_->initCallbacks.push_back(std::move(callback));
}

void LocalAdNetwork::SetSdkKey(const std::string& key) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->sdkKey = key;
    // Only the masked form of the key goes anywhere.
    SdkEventLog::Append({{"sdk", "ads"}, {"kind", "SetSdkKey"}, {"key", AdSettings::Masked(key)},
                         {"result", AdSettings::ValidKey(key) ? "ok" : "invalid key"}});
}

void LocalAdNetwork::Initialize() {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    Impl& s = *impl_;
    if (s.initialized || s.initializing) {
        Impl::Row("Initialize", "", s.initialized ? "already initialized" : "already initializing");
        return;
    }
    if (!AdSettings::ValidKey(s.sdkKey))
        Debug::LogWarning(Str("LocalAdNetwork: initialising with an SDK key that is not 86 characters of letters, digits, "
                              "'-' or '_': ", AdSettings::Masked(s.sdkKey)));
    s.initializing = true;
    s.initAt = s.scheduler.Now() + s.behaviour.initDelay;
    Impl::Row("Initialize", "", "initializing");
    s.Later(s.behaviour.initDelay, [](Impl& self) {
        std::vector<std::function<void()>> callbacks;
        {
            std::lock_guard<std::mutex> lock(self.mutex);
            self.initialized = true;
            self.initializing = false;
            callbacks.swap(self.initCallbacks);
            Impl::Row("OnSdkInitialized", "", "initialized");
        }
        for (auto& c : callbacks) c();
    });
}

bool LocalAdNetwork::IsInitialized() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->initialized;
}

void LocalAdNetwork::SetHasUserConsent(bool consent) {
    Impl::Row("SetHasUserConsent", "", consent ? "true" : "false");
}

void LocalAdNetwork::CreateBanner(const std::string& unit, BannerPosition position) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    Impl& s = *impl_;
    auto& b = s.banners[unit];
    b.token = s.nextToken++;
    b.loaded = b.visible = false;
    const AdKindBehaviour& kb = s.behaviour.banner;
    const double failRoll = s.Draw(), fillRoll = s.Draw();
    const bool fill = s.Reachable() && failRoll >= kb.loadFail && fillRoll < kb.fill;
    Impl::Row("CreateBanner", unit, position == BannerPosition::BottomCenter ? "bottom-center" : "top-center");
    s.Later(kb.loadLatency, [unit, token = b.token, fill](Impl& self) {
        std::lock_guard<std::mutex> l(self.mutex);
        auto it = self.banners.find(unit);
        if (it == self.banners.end() || it->second.token != token) return;
        it->second.loaded = fill;
        it->second.lastLoad = fill ? "loaded" : "no fill";
        Impl::Row(fill ? "OnBannerLoaded" : "OnBannerLoadFailed", unit, fill ? "loaded" : "no fill");
    });
}

void LocalAdNetwork::ShowBanner(const std::string& unit) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    auto it = impl_->banners.find(unit);
    if (it == impl_->banners.end()) return Impl::Row("ShowBanner", unit, "ignored: no banner");
    it->second.visible = true;
    Impl::Row("ShowBanner", unit, "shown");
}

void LocalAdNetwork::DestroyBanner(const std::string& unit) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    const bool had = impl_->banners.erase(unit) > 0;
    Impl::Row("DestroyBanner", unit, had ? "destroyed" : "ignored: no banner");
}

void LocalAdNetwork::LoadInterstitial(const std::string& unit) { impl_->Load(AdKind::Interstitial, unit); }
void LocalAdNetwork::LoadRewarded(const std::string& unit) { impl_->Load(AdKind::Rewarded, unit); }
void LocalAdNetwork::ShowInterstitial(const std::string& unit) { impl_->Show(AdKind::Interstitial, unit); }
void LocalAdNetwork::ShowRewarded(const std::string& unit) { impl_->Show(AdKind::Rewarded, unit); }

bool LocalAdNetwork::IsInterstitialReady(const std::string& unit) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    auto it = impl_->units.find(unit);
    bool ready = it != impl_->units.end() && it->second.kind == AdKind::Interstitial && it->second.state == UnitState::Ready;
    Impl::Row("IsInterstitialReady", unit, ready ? "true" : "false");
    return ready;
}

bool LocalAdNetwork::IsRewardedReady(const std::string& unit) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    auto it = impl_->units.find(unit);
    bool ready = it != impl_->units.end() && it->second.kind == AdKind::Rewarded && it->second.state == UnitState::Ready;
    Impl::Row("IsRewardedReady", unit, ready ? "true" : "false");
    return ready;
}

void LocalAdNetwork::RegisterInterstitialCallbacks(InterstitialCallbacks callbacks) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->interstitialCallbacks.push_back(std::move(callbacks));
    Impl::Row("RegisterInterstitialCallbacks", "", "");
}

void LocalAdNetwork::RegisterRewardedCallbacks(RewardedCallbacks callbacks) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->rewardedCallbacks.push_back(std::move(callbacks));
    Impl::Row("RegisterRewardedCallbacks", "", "");
}

void LocalAdNetwork::ShowMediationDebugger() {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->debugger = true;
    Impl::Row("ShowMediationDebugger", "", "shown");
}

void LocalAdNetwork::HideMediationDebugger() {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->debugger = false;
}

bool LocalAdNetwork::debuggerVisible() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->debugger;
}

AdVariableService& LocalAdNetwork::variables() { return impl_->variables; }
LocalVariableService& LocalAdNetwork::localVariables() { return impl_->variables; }
const AdBehaviour& LocalAdNetwork::behaviour() const { return impl_->behaviour; }

std::optional<FullScreenAd> LocalAdNetwork::fullScreenAd() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    if (impl_->shownUnit.empty()) return std::nullopt;
    return FullScreenAd{impl_->shownUnit, impl_->shownKind,
                        std::max(0.0, impl_->closesAt - impl_->scheduler.Now())};
}

bool LocalAdNetwork::fullScreenAdTime(AdKind& kind, double& secondsLeft) const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    if (impl_->shownUnit.empty()) return false;
    kind = impl_->shownKind;
    secondsLeft = std::max(0.0, impl_->closesAt - impl_->scheduler.Now());
    return true;
}

void LocalAdNetwork::CloseFullScreenAd() {
    uint64_t token;
    bool watched;
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        if (impl_->shownUnit.empty()) return;
        token = impl_->showToken;
        watched = impl_->closesAt <= impl_->scheduler.Now();
        Impl::Row("CloseAd", impl_->shownUnit, watched ? "after the countdown" : "before the countdown");
    }
    // Answered from the SDK thread like every other callback.
    impl_->Later(0, [token, watched](Impl& self) { self.Close(token, watched); });
}

bool LocalAdNetwork::bannerVisible() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    for (const auto& [u, b] : impl_->banners)
        if (b.visible && b.loaded) return true;
    return false;
}

std::vector<AdUnitState> LocalAdNetwork::UnitStates() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    std::vector<AdUnitState> out;
    for (const auto& [u, b] : impl_->banners)
        out.push_back({u, AdKind::Banner, b.visible ? "visible" : b.loaded ? "loaded" : "created", b.lastLoad});
    for (const auto& [u, s] : impl_->units) out.push_back({u, s.kind, StateName(s.state), s.lastLoad});
    return out;
}

}  // namespace heft
