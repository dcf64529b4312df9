/*
 * Simulates an ad network: loads and shows take their outcome from a seeded generator and the
 * configured chances, and the answers come back as tasks on the scheduler's worker thread. Unit
 * and banner state sits in Impl behind one mutex; a request changes it, logs a row and queues its
 * answer through Later. Answers to loads, shown ads and banners carry a token, so one that has
 * been overtaken does nothing. At most one full-screen ad is up at a time. Registered callbacks
 * run with the mutex released, because they may call the network again.
 */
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
// A load takes a unit from Idle to Loading, then to Ready, or back to Idle if it fails. A show
// takes it from Ready to Showing, or to Idle when the display fails, and closing the ad returns it
// to Idle.
enum class UnitState { Idle, Loading, Ready, Showing };
}  // namespace local_ads
using local_ads::UnitState;

namespace {

const char* StateName(UnitState s) {
    switch (s) {
        case UnitState::Idle: return "idle";
        case UnitState::Loading: return "loading";
        case UnitState::Ready: return "ready";
        default: return "showing";
    }
}

// The name of an operation on an ad kind ("LoadRewarded", "OnInterstitialHidden"): a
// fixed text, so naming a row builds no string.
enum class Op { Load, Show, OnLoaded, OnLoadFailed, OnDisplayFailed, OnDisplayed, OnHidden };

// Indexes the table by the value of op and a column for the kind, so the rows must stay in the
// order of Op. OnDisplayed is row 5, and with Rewarded as column 2 it gives "OnRewardedDisplayed".
const char* OpName(Op op, AdKind k) {
    static constexpr const char* kNames[][3] = {
        {"LoadBanner", "LoadInterstitial", "LoadRewarded"},
        {"ShowBanner", "ShowInterstitial", "ShowRewarded"},
        {"OnBannerLoaded", "OnInterstitialLoaded", "OnRewardedLoaded"},
        {"OnBannerLoadFailed", "OnInterstitialLoadFailed", "OnRewardedLoadFailed"},
        {"OnBannerDisplayFailed", "OnInterstitialDisplayFailed", "OnRewardedDisplayFailed"},
        {"OnBannerDisplayed", "OnInterstitialDisplayed", "OnRewardedDisplayed"},
        {"OnBannerHidden", "OnInterstitialHidden", "OnRewardedHidden"},
    };
    const int kind = k == AdKind::Banner ? 0 : k == AdKind::Interstitial ? 1 : 2;
    return kNames[static_cast<int>(op)][kind];
}

// Error codes in the style of mediation SDKs.
const AdError kNoFill{204, "no fill"};
// These errors last for the whole program, which Load and Show rely on: they queue a pointer to
// one, and the task reads it later.
const AdError kNoNetwork{-1009, "no network"};
const AdError kLoadFailed{-1, "load failed"};
const AdError kNotInitialized{-5601, "SDK not initialized"};
const AdError kDisplayFailed{-23, "display failed"};
const AdError kNotReady{-24, "ad not ready"};
const AdError kAnotherShowing{-25, "another ad is showing"};
}  // namespace

// The registered callback sets, and the spare list each dispatch copies them into: the
// callbacks run outside the lock (they may register more), and the spare keeps its room,
// so telling them takes no heap. A dispatch inside a callback takes a list of its own.
template <class Callbacks>
struct CallbackSets {
    using List = std::vector<std::shared_ptr<const Callbacks>>;
    // Shared pointers make the copy for a dispatch cheap, as no std::function is copied, and keep
    // each set alive while it is being called.
    List sets;
    List spare;

    // Under the network's lock.
    List Take() {
        List out = std::move(spare);
        spare = List();
        out.assign(sets.begin(), sets.end());
        return out;
    }
    // Under the network's lock: the list's room goes back for the next dispatch.
    void GiveBack(List&& used) {
        // clear drops the references but keeps the room. After nested dispatches two lists come
        // back and the roomier one is kept: capacity 4 replaces a spare of 2, but not the other
        // way round.
        used.clear();
        if (used.capacity() > spare.capacity()) spare = std::move(used);
    }
};

// Must be owned by a shared_ptr, because Later calls shared_from_this; for the same reason the
// constructor cannot schedule anything.
struct LocalAdNetwork::Impl : std::enable_shared_from_this<Impl> {
    struct Unit {
        AdKind kind = AdKind::Interstitial;
        UnitState state = UnitState::Idle;
        // Number of the unit's latest load. LoadDone compares it with the number its task carried.
        uint64_t token = 0;
        std::string lastLoad;
    };
    // visible and loaded are independent: a banner may be shown before its load is over, and it
    // counts as on screen only when both are set.
    struct Banner {
        bool loaded = false, visible = false;
        uint64_t token = 0;
        std::string lastLoad;
    };

    Impl(SdkScheduler& s, const AdBehaviour& b, uint64_t seed) : scheduler(s), behaviour(b), rng(seed) {}

    SdkScheduler& scheduler;
    // A copy, so changes the caller makes to its own object later do not reach the network.
    const AdBehaviour behaviour;
    LocalVariableService variables;
    // Not recursive. Load, LoadDone, Show, DisplayFailed, Displayed and Close lock it themselves
    // and must not be called with it held, while Draw, which advances rng, and UnitEntry need the
    // caller to hold it.
    mutable std::mutex mutex;
    std::mt19937_64 rng;
    std::map<std::string, Unit> units;
    std::map<std::string, Banner> banners;
    std::vector<std::function<void()>> initCallbacks;
    CallbackSets<InterstitialCallbacks> interstitialCallbacks;
    CallbackSets<RewardedCallbacks> rewardedCallbacks;
    bool initializing = false, initialized = false, debugger = false;
    std::string sdkKey;
    // One counter serves loads, shows and banners. It starts at 1, which leaves 0 free to mean
    // that no ad is showing in showToken.
    uint64_t nextToken = 1;
    // The full-screen ad on screen: its unit's name (the key in `units`, which never
    // loses an entry), or null.
    const std::string* shownUnit = nullptr;
    AdKind shownKind = AdKind::Interstitial;
    uint64_t showToken = 0;
    // A time on the scheduler's clock. It is set for a silent ad too, so the countdown runs out
    // even though no Close is queued for it.
    double closesAt = 0;
    bool silent = false;  // neverCallBack

    // A uniform draw in [0, 1) that is the same on every platform for a seed.
    double Draw() { return static_cast<double>(rng() >> 11) * 0x1.0p-53; }

    // Built only when the log has a listener: readiness is asked about on per-frame paths.
    // The result is `result` followed by `more`.
    static void Row(std::string_view kind, std::string_view unit, std::string_view result, std::string_view more = {}) {
        SdkEventLog::AppendLazy([&] {
            nlohmann::json r = {{"sdk", "ads"}, {"kind", kind}};
            // An empty unit or result leaves its key out of the row instead of writing an empty
            // string.
            if (!unit.empty()) r["unit"] = unit;
            if (!result.empty() || !more.empty()) r["result"] = std::string(result).append(more);
            return r;
        });
    }

    // The unit's entry, made on first use; its key stays put for the network's life.
    std::pair<const std::string, Unit>& UnitEntry(const std::string& unit) { return *units.try_emplace(unit).first; }

    // Queues f to run on the worker with this Impl. The task holds only a weak pointer, so the
    // network can be destroyed with work still queued: lock() then fails and f is skipped. While f
    // runs, self keeps the Impl alive. f starts without the mutex and has to take it itself.
    template <class F>
    void Later(double delay, F f) {
        std::weak_ptr<Impl> weak = shared_from_this();
        scheduler.Schedule(delay, [weak, f = std::move(f)]() mutable {
            if (auto self = weak.lock()) f(*self);
        });
    }

    // The configured flag is fixed for the network's life, while the device's state is asked for
    // again on each load and may change between two of them.
    bool Reachable() const { return behaviour.reachable && Device::reachable(); }

    // Decides the outcome now and delivers it later: the unit goes to Loading, and LoadDone gets
    // the error, or null for success, once the latency is over. A unit that is not idle ignores
    // the request, and no callback follows.
    void Load(AdKind kind, const std::string& name) {
        std::lock_guard<std::mutex> lock(mutex);
        auto& [unit, u] = UnitEntry(name);
        u.kind = kind;
        const char* op = OpName(Op::Load, kind);
        if (u.state != UnitState::Idle) {
            Row(op, unit, "ignored: ", StateName(u.state));
            return;
        }
        const AdKindBehaviour& b = behaviour.Of(static_cast<int>(kind));
        // Both draws every time, so one outcome does not shift the next load's chance.
        const double failRoll = Draw(), fillRoll = Draw();
        // The first cause that applies wins, so a load before Initialize reports that rather than
        // a missing network. With loadFail 0.1 and fill 0.5, draws of 0.3 and 0.6 give "no fill":
        // 0.3 is not below 0.1, but 0.6 is not below 0.5 either. As Draw stays below 1, a fill of
        // 1 cannot miss, and a loadFail of 0 cannot fail.
        const AdError* error = nullptr;
        if (!initialized && !initializing) error = &kNotInitialized;
        else if (!Reachable()) error = &kNoNetwork;
        else if (failRoll < b.loadFail) error = &kLoadFailed;
        else if (fillRoll >= b.fill) error = &kNoFill;
        double delay = b.loadLatency;
        // A load made during start-up first waits for the rest of it. With initAt at 0.5, the
        // clock at 0.2 and a latency of 0.5, the answer comes after 0.8 s. The clamp covers a
        // clock that has passed initAt before the start-up task has run.
        if (initializing && !initialized) delay += std::max(0.0, initAt - scheduler.Now());
        u.state = UnitState::Loading;
        u.token = nextToken++;
        Row(op, unit, "loading");
        // Captures pointers to the key in units and to a constant error instead of strings, which
        // keeps the task small enough for the scheduler to hold in place. The name pointer would
        // dangle if entries of units were ever erased.
        Later(delay, [kind, unit = &unit, token = u.token, error](Impl& self) { self.LoadDone(kind, *unit, token, error); });
    }

    // Hands the registered sets of a kind to `tell` outside the lock (a callback may call
    // the network again); the list it gets is a copy taken under the lock.
    template <class Sets, class Tell>
    void TellAll(Sets& sets, std::unique_lock<std::mutex>& lock, Tell tell) {
        auto list = sets.Take();
        lock.unlock();
        tell(list);
        // The caller gets its lock back held, but whatever it read from the shared state before
        // the callbacks may have changed while they ran.
        lock.lock();
        sets.GiveBack(std::move(list));
    }
    template <class Each>
    void TellInterstitial(std::unique_lock<std::mutex>& lock, Each each) {
        TellAll(interstitialCallbacks, lock, [&](const auto& list) {
            for (const auto& c : list) each(*c);
        });
    }
    template <class Each>
    void TellRewarded(std::unique_lock<std::mutex>& lock, Each each) {
        TellAll(rewardedCallbacks, lock, [&](const auto& list) {
            for (const auto& c : list) each(*c);
        });
    }

    // Only the load still pending may finish; a stale token or another state ends the call without
    // a row. The new state is stored before the callbacks run, so onLoaded can show the unit at
    // once and onLoadFailed can load it again.
    void LoadDone(AdKind kind, const std::string& unit, uint64_t token, const AdError* error) {
        std::unique_lock<std::mutex> lock(mutex);
        Unit& u = units[unit];
        if (u.token != token || u.state != UnitState::Loading) return;
        u.state = error ? UnitState::Idle : UnitState::Ready;
        u.lastLoad = error ? error->message : "loaded";
        Row(OpName(error ? Op::OnLoadFailed : Op::OnLoaded, kind), unit, error ? error->message : "loaded");
        // Generic because interstitial and rewarded sets are different types that share these
        // members. Members left unset are skipped, as calling an empty std::function throws.
        const auto tell = [&](const auto& c) {
            if (error && c.onLoadFailed) c.onLoadFailed(unit, *error);
            if (!error && c.onLoaded) c.onLoaded(unit);
        };
        if (kind == AdKind::Interstitial) TellInterstitial(lock, tell);
        else TellRewarded(lock, tell);
    }

    // Either puts the ad up and queues Displayed and Close, or queues a single DisplayFailed. A
    // refusal because another ad is up, or because the unit is not ready for this kind, leaves its
    // state alone, so an ad that is ready can still be shown later.
    void Show(AdKind kind, const std::string& name) {
        std::lock_guard<std::mutex> lock(mutex);
        auto& [unit, u] = UnitEntry(name);
        const char* op = OpName(Op::Show, kind);
        const AdKindBehaviour& b = behaviour.Of(static_cast<int>(kind));
        const AdError* error = nullptr;
        // The order matters for the random sequence too: the display draw is made only for a unit
        // that could be shown, so refused calls do not shift later outcomes.
        if (shownUnit) error = &kAnotherShowing;
        else if (u.state != UnitState::Ready || u.kind != kind) error = &kNotReady;
        else if (Draw() < b.displayFail) {
            error = &kDisplayFailed;
            u.state = UnitState::Idle;  // the loaded ad is spent
        }
        if (error) {
            Row(op, unit, error->message);
            // Even with no delay this goes through the scheduler, so the callback comes from the
            // worker and never from inside the caller's Show, where the mutex is held.
            Later(0, [kind, unit = &unit, error](Impl& self) { self.DisplayFailed(kind, *unit, *error); });
            return;
        }
        u.state = UnitState::Showing;
        shownUnit = &unit;
        shownKind = kind;
        showToken = nextToken++;
        silent = b.neverCallBack;
        // closeEarly halves the time: an ad of 5 s closes after 2.5 s, and the watched flag passed
        // to Close is then false, which withholds the reward.
        const double length = b.closeEarly ? b.adDuration * 0.5 : b.adDuration;
        closesAt = scheduler.Now() + length;
        Row(op, unit, "showing");
        if (silent) return;  // up for good, and it never says so
        // Queued ahead of Close, so with an ad length of 0 on the simulated clock, where both are
        // due at the same time, Displayed still runs first.
        Later(0, [kind, unit = &unit, token = showToken](Impl& self) { self.Displayed(kind, *unit, token); });
        Later(length, [token = showToken, watched = !b.closeEarly](Impl& self) { self.Close(token, watched); });
    }

    // Needs no token: it changes no state and reports a refusal that stands whatever the unit has
    // done since.
    void DisplayFailed(AdKind kind, const std::string& unit, const AdError& e) {
        std::unique_lock<std::mutex> lock(mutex);
        Row(OpName(Op::OnDisplayFailed, kind), unit, e.message);
        const auto tell = [&](const auto& c) {
            if (c.onDisplayFailed) c.onDisplayFailed(unit, e);
        };
        if (kind == AdKind::Interstitial) TellInterstitial(lock, tell);
        else TellRewarded(lock, tell);
    }

    // Does nothing if the ad was closed in the meantime. RewardedCallbacks has no member for this
    // event, so a rewarded ad only gets the log row.
    void Displayed(AdKind kind, const std::string& unit, uint64_t token) {
        std::unique_lock<std::mutex> lock(mutex);
        if (token != showToken || shownUnit != &unit) return;
        Row(OpName(Op::OnDisplayed, kind), unit, "");
        if (kind != AdKind::Interstitial) return;
        TellInterstitial(lock, [&](const InterstitialCallbacks& c) {
            if (c.onDisplayed) c.onDisplayed(unit);
        });
    }

    // The ad ends: watched to the end (a rewarded ad grants its reward) or closed early.
    void Close(uint64_t token, bool watched) {
        std::unique_lock<std::mutex> lock(mutex);
        // The queued end of the ad and CloseFullScreenAd both arrive here with the same token. The
        // first to run clears showToken and the other no longer matches, so an ad is closed, and
        // its reward granted, only once.
        if (token != showToken || !shownUnit) return;
        // Refers to the key in units rather than to the shownUnit pointer, so the name stays
        // usable after that is cleared and while the callbacks run.
        const std::string& unit = *shownUnit;
        const AdKind kind = shownKind;
        // The unit and the screen are freed before any callback runs, so onHidden can load this
        // unit again or show another ad.
        units[unit].state = UnitState::Idle;
        shownUnit = nullptr;
        showToken = 0;
        // A silent ad is taken down like any other, which lets the next one be shown, but neither
        // a row nor a callback tells of it.
        if (silent) return;
        if (kind == AdKind::Rewarded && watched) Row("OnRewardedRewardReceived", unit, "");
        Row(OpName(Op::OnHidden, kind), unit, watched ? "watched" : "closed early");
        if (kind == AdKind::Interstitial) {
            TellInterstitial(lock, [&](const InterstitialCallbacks& c) {
                if (c.onHidden) c.onHidden(unit);
            });
            return;
        }
        // Every set hears of the reward before any hears the ad close.
        TellAll(rewardedCallbacks, lock, [&](const auto& list) {
            if (watched)
                for (const auto& c : list)
                    if (c->onRewardReceived) c->onRewardReceived(unit);
            for (const auto& c : list)
                if (c->onHidden) c->onHidden(unit);
        });
    }

    // When start-up ends, on the scheduler's clock. Set by Initialize and read by Load to hold
    // back answers until then.
    double initAt = 0;
};

LocalAdNetwork::LocalAdNetwork(SdkScheduler& scheduler, const AdBehaviour& behaviour, uint64_t seed)
    : impl_(std::make_shared<Impl>(scheduler, behaviour, seed)) {}

LocalAdNetwork::~LocalAdNetwork() = default;

// An empty callback is ignored. The test of initialized and the push happen under one lock, so a
// callback cannot be added just after the start-up task has taken the list and then wait for ever.
void LocalAdNetwork::AddInitializedCallback(std::function<void()> callback) {
    if (!callback) return;
    std::lock_guard<std::mutex> lock(impl_->mutex);
    Impl::Row("AddInitializedCallback", "", impl_->initialized ? "initialized" : "waiting");
    if (impl_->initialized) impl_->Later(0, [cb = std::move(callback)](Impl&) { cb(); });
    else impl_->initCallbacks.push_back(std::move(callback));
}

void LocalAdNetwork::SetSdkKey(const std::string& key) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    // Stored even if it fails the check: the row records "invalid key", and Initialize warns about
    // it later.
    impl_->sdkKey = key;
    // Only the masked form of the key goes anywhere.
    SdkEventLog::Append({{"sdk", "ads"}, {"kind", "SetSdkKey"}, {"key", AdSettings::Masked(key)},
                         {"result", AdSettings::ValidKey(key) ? "ok" : "invalid key"}});
}

// Takes effect once; later calls are logged and ignored. A malformed key brings a warning but does
// not stop start-up, which ends after initDelay in the task queued below.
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
            // Taken out under the mutex and called after its release, so a callback can load an ad
            // or add another callback without locking the same mutex twice on one thread.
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

// The choice is only logged, not stored, so it does not affect later loads. With no shared state
// to touch, it needs no lock.
void LocalAdNetwork::SetHasUserConsent(bool consent) {
    Impl::Row("SetHasUserConsent", "", consent ? "true" : "false");
}

// Creating a banner that already exists resets it: both flags are cleared and the new token makes
// the earlier answer stale. The outcome is drawn now and stored once the latency is over; it shows
// up in the log and in the banner's state, as there are no banner callbacks.
void LocalAdNetwork::CreateBanner(const std::string& unit, BannerPosition position) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    Impl& s = *impl_;
    auto& b = s.banners[unit];
    b.token = s.nextToken++;
    b.loaded = b.visible = false;
    const AdKindBehaviour& kb = s.behaviour.banner;
    // Both draws are made whatever the outcome, as in Load, so reachability does not shift the
    // random sequence.
    const double failRoll = s.Draw(), fillRoll = s.Draw();
    const bool fill = s.Reachable() && failRoll >= kb.loadFail && fillRoll < kb.fill;
    Impl::Row("CreateBanner", unit, position == BannerPosition::BottomCenter ? "bottom-center" : "top-center");
    // Copies the name, unlike the full-screen tasks: DestroyBanner erases entries, so a pointer to
    // the key could dangle by the time this runs.
    s.Later(kb.loadLatency, [unit, token = b.token, fill](Impl& self) {
        std::lock_guard<std::mutex> l(self.mutex);
        auto it = self.banners.find(unit);
        // The banner has been destroyed or created again since, and this answer belongs to the
        // earlier one.
        if (it == self.banners.end() || it->second.token != token) return;
        it->second.loaded = fill;
        it->second.lastLoad = fill ? "loaded" : "no fill";
        Impl::Row(fill ? "OnBannerLoaded" : "OnBannerLoadFailed", unit, fill ? "loaded" : "no fill");
    });
}

// Only sets a flag, so it may be called before the load is over; the banner then counts as on
// screen once loaded turns true.
void LocalAdNetwork::ShowBanner(const std::string& unit) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    auto it = impl_->banners.find(unit);
    if (it == impl_->banners.end()) return Impl::Row("ShowBanner", unit, "ignored: no banner");
    it->second.visible = true;
    Impl::Row("ShowBanner", unit, "shown");
}

void LocalAdNetwork::DestroyBanner(const std::string& unit) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    // Erasing the entry also cancels a pending load answer, which then finds no banner, or a newer
    // one with another token.
    const bool had = impl_->banners.erase(unit) > 0;
    Impl::Row("DestroyBanner", unit, had ? "destroyed" : "ignored: no banner");
}

void LocalAdNetwork::LoadInterstitial(const std::string& unit) { impl_->Load(AdKind::Interstitial, unit); }
void LocalAdNetwork::LoadRewarded(const std::string& unit) { impl_->Load(AdKind::Rewarded, unit); }
void LocalAdNetwork::ShowInterstitial(const std::string& unit) { impl_->Show(AdKind::Interstitial, unit); }
void LocalAdNetwork::ShowRewarded(const std::string& unit) { impl_->Show(AdKind::Rewarded, unit); }

// Looks the unit up with find rather than UnitEntry, so asking about an unknown name does not
// create an entry that UnitStates would then list.
bool LocalAdNetwork::IsInterstitialReady(const std::string& unit) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    auto it = impl_->units.find(unit);
    bool ready = it != impl_->units.end() && it->second.kind == AdKind::Interstitial && it->second.state == UnitState::Ready;
    Impl::Row("IsInterstitialReady", unit, ready ? "true" : "false");
    return ready;
}

// The kind has to match as well: a unit loaded as an interstitial answers false here even when it
// is ready.
bool LocalAdNetwork::IsRewardedReady(const std::string& unit) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    auto it = impl_->units.find(unit);
    bool ready = it != impl_->units.end() && it->second.kind == AdKind::Rewarded && it->second.state == UnitState::Ready;
    Impl::Row("IsRewardedReady", unit, ready ? "true" : "false");
    return ready;
}

// A set registered while callbacks are being called joins sets, not the copy in use, so it hears
// of events from the next dispatch on.
void LocalAdNetwork::RegisterInterstitialCallbacks(InterstitialCallbacks callbacks) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->interstitialCallbacks.sets.push_back(std::make_shared<const InterstitialCallbacks>(std::move(callbacks)));
    Impl::Row("RegisterInterstitialCallbacks", "", "");
}

void LocalAdNetwork::RegisterRewardedCallbacks(RewardedCallbacks callbacks) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->rewardedCallbacks.sets.push_back(std::make_shared<const RewardedCallbacks>(std::move(callbacks)));
    Impl::Row("RegisterRewardedCallbacks", "", "");
}

// Draws nothing itself: it raises a flag that debuggerVisible reports until HideMediationDebugger
// clears it.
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

// This and localVariables give the same object, here as the interface and there as the local type,
// which can also load files and apply overrides. Both references are valid only while the Impl
// lives.
AdVariableService& LocalAdNetwork::variables() { return impl_->variables; }
LocalVariableService& LocalAdNetwork::localVariables() { return impl_->variables; }
const AdBehaviour& LocalAdNetwork::behaviour() const { return impl_->behaviour; }

// A snapshot with its own copy of the unit's name. The time left is held at 0 for an ad that stays
// up past its countdown, as a silent one does.
std::optional<FullScreenAd> LocalAdNetwork::fullScreenAd() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    if (!impl_->shownUnit) return std::nullopt;
    return FullScreenAd{*impl_->shownUnit, impl_->shownKind,
                        std::max(0.0, impl_->closesAt - impl_->scheduler.Now())};
}

// Answers like fullScreenAd but copies no unit name, so it builds no string. Both outputs keep
// their values when it returns false.
bool LocalAdNetwork::fullScreenAdTime(AdKind& kind, double& secondsLeft) const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    if (!impl_->shownUnit) return false;
    kind = impl_->shownKind;
    secondsLeft = std::max(0.0, impl_->closesAt - impl_->scheduler.Now());
    return true;
}

// Does nothing when no ad is up. Whether the ad counts as watched is settled by the clock at the
// call, not when the task runs: 3 s into an ad of 5 s, closesAt is still 2 s ahead, so a rewarded
// ad grants nothing. If the ad ends by itself before the task runs, the token no longer matches
// and the request lapses.
void LocalAdNetwork::CloseFullScreenAd() {
    uint64_t token;
    bool watched;
    {
        std::lock_guard<std::mutex> lock(impl_->mutex);
        if (!impl_->shownUnit) return;
        token = impl_->showToken;
        watched = impl_->closesAt <= impl_->scheduler.Now();
        Impl::Row("CloseAd", *impl_->shownUnit, watched ? "after the countdown" : "before the countdown");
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

// Banners come first, then the full-screen units, each group in name order, as std::map iterates.
// For a banner visible wins over loaded, so one shown before its load is over already reads
// "visible".
std::vector<AdUnitState> LocalAdNetwork::UnitStates() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    std::vector<AdUnitState> out;
    for (const auto& [u, b] : impl_->banners)
        out.push_back({u, AdKind::Banner, b.visible ? "visible" : b.loaded ? "loaded" : "created", b.lastLoad});
    for (const auto& [u, s] : impl_->units) out.push_back({u, s.kind, StateName(s.state), s.lastLoad});
    return out;
}

}  // namespace heft
