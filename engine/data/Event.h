#pragma once
// Designer-wired callback lists: Event<> and Event<T> fields.
//   "OnOpened": [{"target": "@door/Wall", "method": "Open"},
//                {"target": "@lamp", "method": "SetActive", "arg": true}]
// Each entry names a target (an object or a component) and a registered method, with an
// optional fixed argument; an Event<T> entry without "arg" passes the invoked value on.
// Code adds listeners with AddListener. Invoke skips entries whose target is gone, and
// listeners added or removed during an Invoke take effect from the next one.
#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/reflect/MethodArg.h"
#include "engine/reflect/ReadContext.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeInfo.h"

namespace heft {

class EventBase {
public:
    struct Entry {
        Ref<Object> target;
        const TypeInfo* type = nullptr;  // the target's registered type
        const MethodInfo* method = nullptr;
        int baseSteps = 0;  // from the target's type to the method's owner
        std::string methodName;
        MethodArg arg;
        bool hasArg = false;
        ArgKind passes = ArgKind::None;  // what the owning event hands on
    };

    bool ReadJson(const nlohmann::json& j, ReadContext& c);
    void WriteJson(nlohmann::json& out) const;
    void CloneFrom(const EventBase& o, const CloneContext& c);

    // Designer entries (code listeners are not counted).
    size_t entryCount() const { return entries_.size(); }
    const std::vector<Entry>& entries() const { return entries_; }
    // Wires an entry from code, as a file would (false when the method is unknown or the
    // argument does not fit).
    bool AddEntry(Object* target, std::string_view method, const MethodArg* fixedArg = nullptr);

protected:
    explicit EventBase(ArgKind passes) : passes_(passes) {}
    void InvokeEntries(const MethodArg* passed) const;
    // Resolves `e.method` on `e.target`; empty string when fine, else the reason.
    std::string Bind(Entry& e) const;

    ArgKind passes_;
    std::vector<Entry> entries_;
};

namespace detail {
template <class A>
MethodArg ToArg(const A& a) {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, bool>) return MethodArg::Bool(a);
    else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) return MethodArg::Int(static_cast<int64_t>(a));
    else if constexpr (std::is_floating_point_v<D>) return MethodArg::Float(a);
    else if constexpr (std::is_convertible_v<D, std::string>) return MethodArg::String(std::string(a));
    else if constexpr (std::is_pointer_v<D>) return MethodArg::ObjectRef(a);
    else return MethodArg::ObjectRef(a.Get());
}
template <class... A>
constexpr ArgKind PassedKind() {
    if constexpr (sizeof...(A) == 0) return ArgKind::None;
    else return ArgKindOf<A...>();
}
}  // namespace detail

template <class... A>
class Event : public EventBase {
    static_assert(sizeof...(A) <= 1, "event lists pass no value or one");

public:
    using Listener = Delegate<void(A...)>;

    Event() : EventBase(detail::PassedKind<A...>()) {}

    int AddListener(Listener f) {
        listeners_.push_back({++nextHandle_, std::move(f)});
        return nextHandle_;
    }
    void RemoveListener(int handle) {
        for (auto& l : listeners_)
            if (l.handle == handle) l.handle = 0;  // compacted after dispatch
        if (depth_ == 0) Compact();
    }
    void RemoveAllListeners() {
        for (auto& l : listeners_) l.handle = 0;
        if (depth_ == 0) Compact();
    }
    size_t listenerCount() const {
        size_t n = 0;
        for (auto& l : listeners_) n += l.handle != 0;
        return n;
    }

    void Invoke(A... a) {
        if constexpr (sizeof...(A) == 0) {
            InvokeEntries(nullptr);
        } else {
            const MethodArg passed = detail::ToArg(a...);
            InvokeEntries(&passed);
        }
        ++depth_;
        const size_t n = listeners_.size();
        for (size_t i = 0; i < n; ++i) {
            if (listeners_[i].handle == 0) continue;
            Listener f = listeners_[i].fn;  // the list may grow during the call
            f(a...);
        }
        if (--depth_ == 0) Compact();
    }

    // Copies keep designer entries (remapped); code listeners stay with the original.
    void CloneFrom(const Event& o, const CloneContext& c) { EventBase::CloneFrom(o, c); }

private:
    struct L {
        int handle;
        Listener fn;
    };
    void Compact() {
        std::erase_if(listeners_, [](const L& l) { return l.handle == 0; });
    }
    std::vector<L> listeners_;
    int nextHandle_ = 0;
    int depth_ = 0;
};

}  // namespace heft
