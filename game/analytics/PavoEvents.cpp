/*
 * Brings up the analytics and ad SDKs and reports level progression. Awake keeps one instance,
 * starts both SDKs and leaves a callback; the callback passes through the main thread and a
 * delayed Invoke to StartSending, which sets the dimension and opens the GAEvents gate.
 * Progression events take another path: they go directly to the analytics SDK and do not wait for
 * that gate.
 */
#include "game/analytics/PavoEvents.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/platform/MainThreadDispatcher.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/analytics/EventsManager.h"
#include "game/ads/AdServices.h"
#include "game/analytics/GAEvents.h"
#include "game/analytics/PavoRemoteValues.h"
#include "game/core/Configs.h"
#include "game/core/GameMessages.h"
#include "game/core/Msg.h"
#include "sdk/ads/AdNetwork.h"
#include "sdk/ads/AdSettings.h"
#include "sdk/analytics/AnalyticsSdk.h"

namespace heft {

SessionStatic<Ref<PavoEvents>> PavoEvents::instance;

namespace {
// Supplies the network and settings that Awake uses, with any override from SetServices, which
// therefore has to be called before Awake.
AdServices g_analyticsAdServices;
}  // namespace

void PavoEvents::SetServices(AdNetwork* network, const AdSettings* settings) {
    g_analyticsAdServices.Override(network, settings);
}

void PavoEvents::Reflect(TypeBuilder<PavoEvents>& t) {
    t.Base<Behaviour>().Field("currentLevelTries", &PavoEvents::currentLevelTries);
}

void PavoEvents::Awake() {
    // A second instance destroys its own object and returns before it subscribes or starts an SDK
    // again.
    if (instance && instance.Get() != this) {
        Object::Destroy(gameObject());
        return;
    }
    instance = this;
    Object::DontDestroyOnLoad(gameObject());
    Msg::CustomStart.Add(this, &PavoEvents::OnBusStarted);
    if (AnalyticsSdk* a = EventsManager::Analytics()) a->Initialize();

    AdNetwork* network = g_analyticsAdServices.network();
    const AdSettings* settings = g_analyticsAdServices.settings();
    // The bus hook is already added above, so progression events still work on this path. The gate
    // stays shut because StartSending is reached through the callback alone.
    if (!network) {
        Debug::LogWarning("PavoEvents: no ad SDK in this run; design events stay queued");
        return;
    }
    // The callback comes on the SDK's thread: it only hands the step to the main thread.
    Ref<PavoEvents> self(this);
    network->AddInitializedCallback([self] {
        MainThreadDispatcher::Enqueue([self] {
            if (PavoEvents* p = self.Get()) p->OnSdkInitialized();
        });
    });
    // The callback and the key are both in place before Initialize, so that a quick start finds
    // them.
    network->SetSdkKey(settings ? settings->sdkKey : std::string());
    network->Initialize();
}

void PavoEvents::OnDestroy() {
    // A destroyed duplicate must not clear the reference to the instance that stays.
    if (instance.Get() == this) instance = nullptr;
}

// One frame later, so the remote values' bucket dimension is set first and this one stays.
void PavoEvents::OnSdkInitialized() { Invoke(&PavoEvents::StartSending, Time::deltaTime()); }

// The dimension is set before the gate opens, so the queued events go out after it. A debug build
// uses a fixed value and does not ask the remote values.
void PavoEvents::StartSending() {
    const std::string dimension = Configs::DebugBuild() ? std::string("Custom20") : PavoRemoteValues::Get("Dimention", "");
    if (AnalyticsSdk* a = EventsManager::Analytics()) a->SetCustomDimension01(dimension);
    Debug::Log("GA START SENDING EVENTS");
    GAEvents::StartSendingMsgs();
}

void PavoEvents::OnBusStarted() {
    Msg::AddListener<Game_GameStarted>(this, &PavoEvents::OnGameStarted);
    Msg::AddListener<Game_GameEnded>(this, &PavoEvents::OnGameEnded);
}

void PavoEvents::OnGameStarted(Game_GameStarted& m) {
    if (AnalyticsSdk* a = EventsManager::Analytics()) a->NewProgressionEvent(ProgressionStatus::Start, std::to_string(m.level));
}

// The count of tries changes even without an analytics SDK. Two losses and a win take it from 1 to
// 2, 3 and back to 1.
void PavoEvents::OnGameEnded(Game_GameEnded& m) {
    AnalyticsSdk* a = EventsManager::Analytics();
    if (m.success) {
        if (a) a->NewProgressionEvent(ProgressionStatus::Complete, std::to_string(m.level));
        currentLevelTries = 1;
    } else {
        if (a) a->NewProgressionEvent(ProgressionStatus::Fail, std::to_string(m.level));
        ++currentLevelTries;
    }
}

}  // namespace heft
