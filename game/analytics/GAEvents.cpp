#include "game/analytics/GAEvents.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "sdk/SdkServices.h"
#include "sdk/analytics/LocalAnalytics.h"

namespace heft {

SessionStatic<Ref<GAEvents>> GAEvents::instance;
SessionStatic<bool> GAEvents::alreadyInitialized{false};

namespace {
SessionStatic<GAEvents::Sender> g_sender;
}

void GAEvents::SetSender(Sender sender) { g_sender = std::move(sender); }

void GAEvents::AddDesignEvent(const std::string& name) { AddDesignEvent({std::string_view(name)}); }

void GAEvents::AddDesignEvent(std::initializer_list<std::string_view> parts) {
    GAEvents* q = instance.Get();
    if (!q) {
        std::string name;
        for (std::string_view p : parts) name += p;
        Debug::LogWarning(Str("GAEvents: no event queue; design event dropped: ", name));
        return;
    }
    std::string& slot = q->NextSlot();
    slot.clear();
    for (std::string_view p : parts) slot += p;
}

std::string& GAEvents::NextSlot() {
    if (count_ == slots_.size()) Grow();
    return slots_[(head_ + count_++) % slots_.size()];
}

void GAEvents::Grow() {
    std::vector<std::string> grown(std::max<size_t>(16, slots_.size() * 2));
    for (size_t i = 0; i < count_; ++i) grown[i] = std::move(slots_[(head_ + i) % slots_.size()]);
    for (size_t i = count_; i < grown.size(); ++i) grown[i].reserve(kSlotChars);
    slots_ = std::move(grown);
    head_ = 0;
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
    // The ring and the sending buffer are made at load, with room for a long name each.
    Grow();
    sending_.reserve(kSlotChars);
}

void GAEvents::Update() {
    if (!canSendMsgs) return;
    while (count_ > 0) {
        // Taken off first: a sender may queue another event.
        const size_t at = head_;
        head_ = (head_ + 1) % slots_.size();
        --count_;
        sending_.swap(slots_[at]);  // the slot keeps the other buffer: nothing is freed or made
        if (g_sender) g_sender(sending_);
        else if (SdkServices* sdk = SdkServices::current()) sdk->analytics().NewDesignEvent(sending_);
    }
}

void GAEvents::OnDestroy() {
    if (instance.Get() == this) instance = nullptr;
}

}  // namespace heft
