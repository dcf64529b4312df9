#include "game/analytics/GAEvents.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "sdk/SdkServices.h"
#include "sdk/analytics/LocalAnalytics.h"

namespace heft {

SessionStatic<Ref<GAEvents>> GAEvents::instance;
SessionStatic<bool> GAEvents::alreadyInitialized{false};

namespace {
SessionStatic<GAEvents::Sender> g_sender{nullptr};
}

void GAEvents::SetSender(Sender sender) { g_sender = sender; }

void GAEvents::AddDesignEvent(const std::string& name) {
    GAEvents* q = instance.Get();
    if (!q) {
        Debug::LogWarning(Str("GAEvents: no event queue; design event dropped: ", name));
        return;
    }
    q->DesignEvents.push_back(name);
}

void GAEvents::StartSendingMsgs() {
    if (GAEvents* q = instance.Get()) q->canSendMsgs = true;
}

void GAEvents::Awake() {
    if (alreadyInitialized) {
        Object::Destroy(gameObject());
        return;
    }
    instance = this;
    alreadyInitialized = true;
    // The queue lives for the app run, on the long-lived analytics object.
    Object::DontDestroyOnLoad(gameObject());
}

void GAEvents::Update() {
    if (!canSendMsgs) return;
    while (!DesignEvents.empty()) {
        if (g_sender) g_sender(DesignEvents.front());
        else if (SdkServices* sdk = SdkServices::current()) sdk->analytics().NewDesignEvent(DesignEvents.front());
        DesignEvents.pop_front();
    }
}

void GAEvents::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

}  // namespace heft
