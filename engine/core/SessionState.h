#pragma once
// SessionStatic<T>: a value that outlives scenes — a service's `instance`, a once-flag, a
// shared timer, a cache, a saved-message list. Declaring one registers how to reset it, and
// SessionState::Reset() puts every registered value back to the value it was declared with.
// The app resets when a session starts and when it ends, and so does every test fixture, so
// nothing one run or test leaves behind can be seen by the next.
//
// Invariant: right after Reset(), every SessionStatic holds its declared initial value.
//
// Rules: only for objects of static storage duration (class statics, function-local statics,
// file-scope globals); main thread only; a value is registered when it is constructed, so a
// function-local static that never ran has nothing to reset. Never copy one (it is
// registered by address); copying out its value is fine: `Ref<Player> p = Player::instance;`.
//
// Class types are wrapped by inheritance, so callers keep their member calls
// (`Player::instance.Get()`, `list.push_back(x)`); scalars convert to and from T.
#include <concepts>
#include <cstddef>
#include <source_location>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace heft {

// Where a value was declared. clang 14 with libstdc++ 12 (the fuzz build) has no
// std::source_location; the same two facts come from the compiler's builtins there.
#if defined(__cpp_lib_source_location)
using SourceLocation = std::source_location;
#else
struct SourceLocation {
    static constexpr SourceLocation current(const char* file = __builtin_FILE(), unsigned line = __builtin_LINE()) {
        return SourceLocation{file, line};
    }
    constexpr const char* file_name() const { return file_; }
    constexpr unsigned line() const { return line_; }
    const char* file_ = "";
    unsigned line_ = 0;
};
#endif

class SessionState {
public:
    using ResetFn = void (*)(void*);
    using ChangedFn = bool (*)(const void*);

    // Called by SessionStatic's constructor. `changed` answers false for a type without ==.
    static void Register(void* value, ResetFn reset, ChangedFn changed, SourceLocation where);

    // Every registered value back to its initial value.
    static void Reset();

    // Where the values that differ from their initial value were declared ("file:line"),
    // for the values whose type can be compared. Empty right after Reset().
    static std::vector<std::string> Changed();

    static std::size_t Count();
};

namespace session_detail {
template <class T>
inline constexpr bool kWrapByBase = std::is_class_v<T> && !std::is_final_v<T>;

template <class T>
bool Differs(const T& a, const T& b) {
    if constexpr (std::equality_comparable<T>) return !(a == b);
    else return false;
}
}  // namespace session_detail

template <class T>
class SessionStatic;

// Class types: the value is the base, so its members read as before.
template <class T>
    requires session_detail::kWrapByBase<T>
class SessionStatic<T> : public T {
public:
    explicit SessionStatic(SourceLocation where = SourceLocation::current()) : T(), initial_() {
        Enroll(where);
    }
    SessionStatic(T initial, SourceLocation where = SourceLocation::current())  // NOLINT: implicit
        : T(initial), initial_(std::move(initial)) {
        Enroll(where);
    }
    SessionStatic(const SessionStatic&) = delete;
    SessionStatic& operator=(const SessionStatic&) = delete;
    using T::operator=;

    T& value() { return *this; }
    const T& value() const { return *this; }

private:
    void Enroll(SourceLocation where) {
        SessionState::Register(
            this, [](void* p) { static_cast<SessionStatic*>(p)->value() = static_cast<SessionStatic*>(p)->initial_; },
            [](const void* p) {
                const auto* s = static_cast<const SessionStatic*>(p);
                return session_detail::Differs(s->value(), s->initial_);
            },
            where);
    }
    T initial_;
};

// Scalars, enums, pointers and final classes: held by value, converting to and from T.
template <class T>
    requires(!session_detail::kWrapByBase<T>)
class SessionStatic<T> {
public:
    explicit SessionStatic(SourceLocation where = SourceLocation::current()) : value_(), initial_() {
        Enroll(where);
    }
    SessionStatic(T initial, SourceLocation where = SourceLocation::current())  // NOLINT: implicit
        : value_(initial), initial_(std::move(initial)) {
        Enroll(where);
    }
    SessionStatic(const SessionStatic&) = delete;
    SessionStatic& operator=(const SessionStatic&) = delete;

    SessionStatic& operator=(T v) {
        value_ = std::move(v);
        return *this;
    }
    operator T&() { return value_; }              // NOLINT: implicit, reads as the value
    operator const T&() const { return value_; }  // NOLINT
    T& value() { return value_; }
    const T& value() const { return value_; }
    auto operator->() const requires std::is_pointer_v<T> { return value_; }

    template <class U>
    SessionStatic& operator+=(const U& v) requires requires(T& t) { t += v; } {
        value_ += v;
        return *this;
    }
    template <class U>
    SessionStatic& operator-=(const U& v) requires requires(T& t) { t -= v; } {
        value_ -= v;
        return *this;
    }
    T operator++() requires std::integral<T> { return ++value_; }
    T operator++(int) requires std::integral<T> { return value_++; }
    T operator--() requires std::integral<T> { return --value_; }
    T operator--(int) requires std::integral<T> { return value_--; }

private:
    void Enroll(SourceLocation where) {
        SessionState::Register(
            this, [](void* p) { auto* s = static_cast<SessionStatic*>(p); s->value_ = s->initial_; },
            [](const void* p) {
                const auto* s = static_cast<const SessionStatic*>(p);
                return session_detail::Differs(s->value_, s->initial_);
            },
            where);
    }
    T value_;
    T initial_;
};

}  // namespace heft
