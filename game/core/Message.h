#pragma once
// Base of every bus message. `type` is the plain class name of the most-derived class:
// the bus routes by it. A message class declares its name once:
//
//   struct Game_GameStarted final : Message {
//       static constexpr std::string_view TypeName = "Game_GameStarted";
//       Game_GameStarted() : Message(TypeName) {}
//       int level = 0;
//   };
//
// Every message type is default-constructible so designers can create it by name.
#include <any>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "game/core/MessagePool.h"

namespace heft {

class Message {
public:
    virtual ~Message() = default;
    // Points at the class's static name, so a message costs no string copy.
    std::string_view type;

protected:
    explicit Message(std::string_view typeName) : type(typeName) {}
    Message(const Message&) = default;
    Message& operator=(const Message&) = default;
};

using MessagePtr = std::shared_ptr<Message>;

// A message that also carries a string-keyed dictionary of values of any type. The
// dictionary is shared: a message built from another may hand on the very same one.
class MessageDic : public Message {
public:
    using Values = std::map<std::string, std::any>;

    void Add(const std::string& key, std::any value) { (*values)[key] = std::move(value); }
    // The value under `key` as a T; null/empty when absent or of another type.
    template <class T>
    T Get(const std::string& key) const {
        auto it = values->find(key);
        if (it == values->end()) return T{};
        if (const T* v = std::any_cast<T>(&it->second)) return *v;
        return T{};
    }
    const std::shared_ptr<Values>& GetValues() const { return values; }
    void SetValues(std::shared_ptr<Values> v) { values = v ? std::move(v) : NewValues(); }

    std::shared_ptr<Values> values = NewValues();

    // An empty dictionary in the bus's pooled memory (MessagePool.h), as the message itself.
    static std::shared_ptr<Values> NewValues() { return std::allocate_shared<Values>(MessageAllocator<Values>()); }

protected:
    explicit MessageDic(std::string_view typeName) : Message(typeName) {}
};

}  // namespace heft
