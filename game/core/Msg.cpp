#include "game/core/Msg.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/Serialize.h"
#include "engine/reflect/TypeRegistry.h"

#include <nlohmann/json.hpp>

namespace heft {

SessionStatic<Ref<Msg>> Msg::instance;
SessionStatic<ActionList> Msg::CustomStart;
SessionStatic<std::vector<MessagePtr>> Msg::savedMessages;

namespace {
constexpr std::string_view kNoType = "MessagingSystem: AttackListener failed due to having no message type specified";
Msg::DeliveryListener& deliveryListener() {
    static SessionStatic<Msg::DeliveryListener> l;
    return l;
}
}  // namespace

Msg* Msg::Current() {
    Msg* bus = instance.Get();
    if (!bus || bus->IsDestroying() || bus->closed_) return nullptr;
    return bus;
}

void Msg::SetDeliveryListener(DeliveryListener listener) { deliveryListener() = std::move(listener); }

std::vector<Msg::MessageHandleDelegate>& Msg::Entry(std::string_view typeName) {
    auto it = listenerDict_.find(typeName);
    if (it == listenerDict_.end()) it = listenerDict_.emplace(std::string(typeName), std::vector<MessageHandleDelegate>{}).first;
    return it->second;
}

int Msg::HandlerCount(std::string_view typeName) const {
    auto it = listenerDict_.find(typeName);
    return it == listenerDict_.end() ? -1 : static_cast<int>(it->second.size());
}

void Msg::AddListener(const TypeInfo* type, const MessageHandleDelegate& handler) {
    if (!type) {
        Debug::Log(kNoType);
        return;
    }
    AddListener(RoutingName(*type), handler);
}

void Msg::RemoveListener(const TypeInfo* type, const MessageHandleDelegate& handler) {
    if (!type) {
        Debug::Log(kNoType);
        return;
    }
    RemoveListener(RoutingName(*type), handler);
}

void Msg::AddListener(std::string_view typeName, const MessageHandleDelegate& handler) {
    if (typeName.empty()) {
        Debug::Log(kNoType);
        return;
    }
    Msg* bus = instance.Get();
    if (!bus) {
        Debug::LogWarning(Str("MessagingSystem: no bus to register a handler for ", typeName));
        return;
    }
    auto& list = bus->Entry(typeName);
    for (const auto& h : list)
        if (h == handler) return;
    // Room for a few more with the first (mostly at load): a handler added in play, such
    // as a mode's screen listening once the mode starts, then grows nothing.
    if (list.capacity() == 0) list.reserve(8);
    list.push_back(handler);
}

void Msg::RemoveListener(std::string_view typeName, const MessageHandleDelegate& handler) {
    if (typeName.empty()) {
        Debug::Log(kNoType);
        return;
    }
    Msg* bus = instance.Get();
    if (!bus) return;
    auto& list = bus->Entry(typeName);
    for (auto it = list.begin(); it != list.end(); ++it)
        if (*it == handler) {
            list.erase(it);
            return;
        }
}

void Msg::SaveMessage(const MessagePtr& message) {
    for (const auto& m : savedMessages)
        if (m == message) return;
    savedMessages.push_back(message);
}

void Msg::QueueMsg(const MessagePtr& message) {
    if (!message) return;
    Msg* bus = Current();
    if (!bus) {
        SaveMessage(message);
        return;
    }
    if (bus->listenerDict_.find(message->type) == bus->listenerDict_.end()) return;  // nobody ever listened here
    bus->Push(message);
}

void Msg::FireMsg(const MessagePtr& message) {
    if (!message) return;
    Msg* bus = Current();
    if (!bus) {
        SaveMessage(message);
        return;
    }
    if (bus->listenerDict_.find(message->type) == bus->listenerDict_.end()) return;
    bus->TriggerMessage(*message);
}

void Msg::TriggerMessage(Message& message) {
    auto it = listenerDict_.find(message.type);
    if (it == listenerDict_.end()) {
        Debug::Log(Str("Messaging System: Message (", message.type, ") has no listeners"));
        return;
    }
    if (auto& l = deliveryListener()) l(message);
    // Map nodes are stable, so the list survives new keys being added meanwhile; it is
    // re-read on every step because handlers may add or remove entries.
    auto& list = it->second;
    for (size_t i = 0; i < list.size(); ++i) {
        MessageHandleDelegate h = list[i];  // a copy: the list may grow under the call
        if (h) h(message);
    }
}

void Msg::Push(const MessagePtr& m) {
    if (count_ == ring_.size()) {
        std::vector<MessagePtr> grown(ring_.empty() ? 64 : ring_.size() * 2);
        for (size_t i = 0; i < count_; ++i) grown[i] = std::move(ring_[(head_ + i) % ring_.size()]);
        ring_ = std::move(grown);
        head_ = 0;
    }
    ring_[(head_ + count_) % ring_.size()] = m;
    ++count_;
}

MessagePtr Msg::Pop() {
    MessagePtr m = std::move(ring_[head_]);
    head_ = (head_ + 1) % ring_.size();
    --count_;
    return m;
}

void Msg::FireMessages() {
    if (firing_) return;  // a handler asked for a drain during the drain: the loop below does it
    firing_ = true;
    messages.clear();
    for (size_t i = 0; i < count_; ++i) messages.push_back(ring_[(head_ + i) % ring_.size()]->type);
    while (count_ > 0) {
        MessagePtr m = Pop();
        TriggerMessage(*m);
    }
    firing_ = false;
}

void Msg::QueueSavedMessages() {
    if (savedMessages.empty()) return;
    // Handlers may save new messages while these replay (no bus for them): keep those.
    std::vector<MessagePtr> replay;
    replay.swap(savedMessages);
    for (const auto& m : replay) TriggerMessage(*m);
}

const TypeInfo* Msg::GetType(std::string_view name) {
    const TypeRegistry& r = TypeRegistry::Instance();
    const TypeInfo* t = r.Find(name);
    const TypeInfo* message = r.Find<Message>();
    if (!t || !message || t == message || !t->IsA(*message)) return nullptr;
    return t;
}

MessagePtr Msg::GetMessage(std::string_view name) {
    const TypeInfo* t = GetType(name);
    return t ? TypeRegistry::Instance().CreateAs<Message>(t->name) : nullptr;
}

std::string_view Msg::RoutingName(const TypeInfo& type) {
    std::string_view n = type.name;
    const size_t dot = n.rfind('.');
    return dot == std::string_view::npos ? n : n.substr(dot + 1);
}

std::string Msg::FieldsJson(const Message& message) {
    const TypeInfo* t = TypeRegistry::Instance().Find(std::type_index(typeid(message)));
    if (!t) return "{}";
    return ToJson(*t, dynamic_cast<const void*>(&message)).dump();
}

void Msg::Awake() {
    instance = this;
    // The queue's ring and the names of a drain are made at load, not by the first burst.
    if (ring_.empty()) ring_.resize(64);
    messages.reserve(64);
    // Blocks for the messages of a burst (a shower of coins sends two each), in every class a
    // message and its count fit in.
    for (std::size_t bytes = 16; bytes <= 256; bytes += 16) message_pool::Reserve(bytes, 32);
}

void Msg::OnEnable() { closed_ = false; }

void Msg::Start() {
    if (!CustomStart.empty()) CustomStart.Invoke();
    Invoke(&Msg::QueueSavedMessages, Time::deltaTime());
}

void Msg::Update() {
    if (count_ > 0) FireMessages();
}

void Msg::OnDisable() {
    FireMessages();
    closed_ = true;
}

void Msg::OnDestroy() {
    // Anything still here arrived after the final drain: hand it to the next bus.
    while (count_ > 0) SaveMessage(Pop());
}

void Msg::OnApplicationQuit() { FireMessages(); }

}  // namespace heft
