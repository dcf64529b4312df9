#pragma once
// The message bus of a level scene. Senders queue a message; the bus delivers it in its
// next frame step to the handlers registered for the message's type name, first in,
// first out, in registration order. While no bus exists, messages are kept and handed
// to the next bus one frame after it starts, after CustomStart has re-registered the
// long-lived services.
//
// Contract for handlers:
//   - A handler may queue or fire messages, and add or remove handlers, while it runs.
//     A handler added for the type being delivered runs in the same delivery; removing
//     itself or an earlier one makes the next handler miss this one message.
//   - A handler whose object was destroyed is skipped, never called.
//   - Handlers are registered once the scene exists (Start or later), never in Awake
//     of an object that may come before the bus.
#include <array>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/SessionState.h"
#include "game/core/ActionList.h"
#include "game/core/Message.h"
#include "game/core/MessagePool.h"

namespace heft {
struct TypeInfo;
}

namespace heft {

class Msg final : public Behaviour {
public:
    // A handler: (target object, member function taking the message). Two handlers are
    // equal when both are equal.
    class MessageHandleDelegate {
    public:
        MessageHandleDelegate() = default;
        template <class C, class M>
            requires std::is_base_of_v<Object, C> && std::is_base_of_v<Message, std::remove_const_t<M>>
        MessageHandleDelegate(C* target, void (C::*method)(M&)) : target_(target) {
            static_assert(sizeof(method) <= sizeof(method_));
            std::memcpy(method_.data(), &method, sizeof(method));
            thunk_ = [](Object* o, const unsigned char* bytes, Message& m) {
                void (C::*fn)(M&);
                std::memcpy(&fn, bytes, sizeof(fn));
                (static_cast<C*>(o)->*fn)(static_cast<M&>(m));
            };
        }
        bool operator==(const MessageHandleDelegate& o) const {
            return target_.id() == o.target_.id() && method_ == o.method_;
        }
        explicit operator bool() const { return thunk_ != nullptr; }
        // Calls the target unless it is gone.
        void operator()(Message& m) const {
            Object* o = target_.Get();
            if (o && thunk_) thunk_(o, method_.data(), m);
        }

    private:
        Ref<Object> target_;
        std::array<unsigned char, 16> method_{};
        void (*thunk_)(Object*, const unsigned char*, Message&) = nullptr;
    };

    static SessionStatic<Ref<Msg>> instance;
    static SessionStatic<ActionList> CustomStart;
    static SessionStatic<std::vector<MessagePtr>> savedMessages;

    // Names of the batch being delivered, for inspection.
    std::vector<std::string_view> messages;

    // --- registration (static, on the current bus) ---
    // Msg::AddListener<Game_StartGame>(this, &GameManager::StartGame);
    template <class T, class C, class M>
    static void AddListener(C* target, void (C::*method)(M&)) {
        AddListener(T::TypeName, MessageHandleDelegate(target, method));
    }
    template <class T, class C, class M>
    static void RemoveListener(C* target, void (C::*method)(M&)) {
        RemoveListener(T::TypeName, MessageHandleDelegate(target, method));
    }
    // Designer forms: a type from GetType; null logs and does nothing.
    static void AddListener(const TypeInfo* type, const MessageHandleDelegate& handler);
    static void RemoveListener(const TypeInfo* type, const MessageHandleDelegate& handler);
    static void AddListener(std::string_view typeName, const MessageHandleDelegate& handler);
    static void RemoveListener(std::string_view typeName, const MessageHandleDelegate& handler);

    // --- sending ---
    // Queue and Fire make the message in pooled memory (MessagePool.h).
    static void QueueMsg(const MessagePtr& message);
    static void FireMsg(const MessagePtr& message);
    template <class T, class... A>
    static void Queue(A&&... args) {
        QueueMsg(std::allocate_shared<T>(MessageAllocator<T>(), std::forward<A>(args)...));
    }
    template <class T, class... A>
    static void Fire(A&&... args) {
        FireMsg(std::allocate_shared<T>(MessageAllocator<T>(), std::forward<A>(args)...));
    }
    // Calls the handlers of message.type now.
    void TriggerMessage(Message& message);
    // Delivers the queue until it is empty, including messages queued meanwhile.
    void FireMessages();
    void QueueSavedMessages();

    // --- names (through the type registry) ---
    // A registered message type by its qualified name: "Game_StartGame",
    // "RunnerSystem.PathManager_PlayerAtEndMsg"; null when none.
    static const TypeInfo* GetType(std::string_view name);
    static MessagePtr GetMessage(std::string_view name);
    // The routing key of a type: its name without the namespace part.
    static std::string_view RoutingName(const TypeInfo& type);
    // {"level":3,...}: the registered fields of a message ("{}" when its type is not registered).
    static std::string FieldsJson(const Message& message);

    // Called for every delivered message before its handlers (the scripted run's log).
    using DeliveryListener = Delegate<void(const Message&)>;
    static void SetDeliveryListener(DeliveryListener listener);

    // The bus that is live and accepting messages, or null.
    static Msg* Current();
    size_t queuedCount() const { return count_; }
    // Handlers registered for a type name (for tests and tools); -1 when the type has no entry.
    int HandlerCount(std::string_view typeName) const;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationQuit() override;

private:
    static void SaveMessage(const MessagePtr& message);
    void Push(const MessagePtr& m);
    MessagePtr Pop();
    std::vector<MessageHandleDelegate>& Entry(std::string_view typeName);

    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>()(s); }
    };
    std::unordered_map<std::string, std::vector<MessageHandleDelegate>, NameHash, std::equal_to<>> listenerDict_;
    // Ring buffer: keeps its capacity, so steady-state sending allocates nothing.
    std::vector<MessagePtr> ring_;
    size_t head_ = 0, count_ = 0;
    bool closed_ = false;  // drained for its scene's unload: later messages wait for the next bus
    bool firing_ = false;
};

}  // namespace heft
