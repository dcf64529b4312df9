#pragma once
// The game's table of message types: designer names resolve to a type (Msg::GetType),
// a type makes default messages (Msg::GetMessage), and its registered fields are what
// the scripted run's messages.jsonl shows.
//
// A message class lists its payload once, next to its definition:
//   static void Reflect(MessageFields<Game_GameStarted>& t) { t.Field("level", &Game_GameStarted::level); }
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Delegate.h"
#include "game/core/Message.h"

namespace heft {

// Appends JSON text for a field value.
void AppendJson(std::string& out, bool v);
void AppendJson(std::string& out, int64_t v);
void AppendJson(std::string& out, double v);
void AppendJson(std::string& out, std::string_view v);

struct MessageType {
    std::string_view name;      // plain class name: the routing key
    std::string qualifiedName;  // "RunnerSystem.PathManager_PlayerAtEndMsg" for a namespaced type
    MessagePtr (*create)() = nullptr;
    struct FieldInfo {
        std::string name;
        Delegate<void(const Message&, std::string&)> write;
    };
    std::vector<FieldInfo> fields;

    MessagePtr Create() const { return create ? create() : nullptr; }
    // {"level":3,"success":true} — the registered fields of `m`, in registration order.
    void WriteFields(const Message& m, std::string& json) const;
};

template <class T>
class MessageFields {
public:
    explicit MessageFields(MessageType& type) : type_(type) {}

    template <class F>
    MessageFields& Field(const char* name, F T::*member) {
        type_.fields.push_back({name, [member](const Message& m, std::string& out) {
                                    const F& v = static_cast<const T&>(m).*member;
                                    if constexpr (std::is_same_v<F, bool>) AppendJson(out, v);
                                    else if constexpr (std::is_enum_v<F>) AppendJson(out, static_cast<int64_t>(v));
                                    else if constexpr (std::is_integral_v<F>) AppendJson(out, static_cast<int64_t>(v));
                                    else if constexpr (std::is_floating_point_v<F>) AppendJson(out, static_cast<double>(v));
                                    else AppendJson(out, std::string_view(v));
                                }});
        return *this;
    }

private:
    MessageType& type_;
};

class MessageRegistry {
public:
    // Registers T under its qualified name (the plain name unless given). Registering a
    // type again keeps the first entry.
    template <class T>
        requires std::derived_from<T, Message> && std::default_initializable<T>
    static const MessageType& Add(std::string qualifiedName = std::string(T::TypeName)) {
        if (const MessageType* existing = Find(qualifiedName)) return *existing;
        auto type = std::make_unique<MessageType>();
        type->name = T::TypeName;
        type->qualifiedName = std::move(qualifiedName);
        type->create = [] { return MessagePtr(std::make_shared<T>()); };
        if constexpr (requires(MessageFields<T>& f) { T::Reflect(f); }) {
            MessageFields<T> f(*type);
            T::Reflect(f);
        }
        return Insert(std::move(type));
    }

    // By qualified name: "Game_StartGame", "RunnerSystem.PathManager_PlayerAtEndMsg".
    static const MessageType* Find(std::string_view qualifiedName);
    // By routing key (plain name), for logging delivered messages.
    static const MessageType* FindByTypeName(std::string_view plainName);
    static size_t count();

private:
    static const MessageType& Insert(std::unique_ptr<MessageType> type);
};

}  // namespace heft
