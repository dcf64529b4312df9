/*
 * Keeps one analytics object alive across scenes and gives valued events a direct way to the SDK.
 * The static calls need no instance.
 */
#include "game/analytics/EventsManager.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/analytics/AdsEvents.h"
#include "game/analytics/CoinEvents.h"
#include "game/analytics/LevelEvents.h"
#include "game/analytics/PavoEvents.h"
#include "sdk/SdkServices.h"
#include "sdk/analytics/LocalAnalytics.h"

namespace heft {

SessionStatic<Ref<EventsManager>> EventsManager::instance;

namespace {
SessionStatic<AnalyticsSdk*> g_analytics{nullptr};
}

void EventsManager::SetAnalytics(AnalyticsSdk* sdk) { g_analytics = sdk; }

AnalyticsSdk* EventsManager::Analytics() {
    // An SDK set by hand wins; otherwise the current services are asked on each call, and null
    // means there are none.
    if (g_analytics) return g_analytics;
    SdkServices* sdk = SdkServices::current();
    return sdk ? &sdk->analytics() : nullptr;
}

namespace {
SessionStatic<std::string> g_valuedName;
}

void EventsManager::SendValued(std::initializer_list<std::string_view> parts, float value) {
    // Clearing keeps the string's capacity, so later names reuse it. The parts must not point into
    // this buffer, since it is emptied before they are read.
    std::string& name = g_valuedName;
    name.clear();
    for (std::string_view p : parts) name += p;
    SendValued(name, value);
}

void EventsManager::SendValued(const std::string& name, float value) {
    if (AnalyticsSdk* a = Analytics()) a->NewDesignEvent(name, value);
    else Debug::LogWarning(Str("EventsManager: no analytics SDK; design event dropped: ", name));
}

void EventsManager::Awake() {
    // A second copy destroys its whole game object, along with the relays on it, and leaves the
    // first as the instance.
    if (instance && instance.Get() != this) {
        Object::Destroy(gameObject());
        return;
    }
    instance = this;
    Object::DontDestroyOnLoad(gameObject());
    static_cast<std::string&>(g_valuedName).reserve(96);  // room for a long name, made at load
}

void EventsManager::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

}  // namespace heft
