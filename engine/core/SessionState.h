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
// Where the conversion cannot be picked (`p ? p : q`), say `p.value()`.
#include <concepts>
#include <cstddef>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace heft {

// Where a value was declared, for reports. (clang 14 has no std::source_location.)
struct SessionSite {
    const char* file = "";
    int line = 0;
};
// The declaring file, filled in by a default argument.
struct SessionFile {
    const char* name;
    SessionFile(const char* n) : name(n) {}  // NOLINT: implicit, from __builtin_FILE()
};
// Leads the parameters of the constructor without an initial value, so that one never
// competes with `SessionStatic<T*> p{nullptr}` or `SessionStatic<std::string> s{"x"}`.
struct SessionDefault {
    explicit SessionDefault() = default;
};

class SessionState {
public:
    using ResetFn = void (*)(void*);
    using ChangedFn = bool (*)(const void*);

    // Called by SessionStatic's constructor. `changed` answers false for a type without ==.
    static void Register(void* value, ResetFn reset, ChangedFn changed, SessionSite where);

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

// std::vector and std::pair declare == for any element type; look inside them.
template <class T>
struct Comparable : std::bool_constant<std::equality_comparable<T>> {};
template <class A, class B>
struct Comparable<std::pair<A, B>> : std::bool_constant<Comparable<A>::value && Comparable<B>::value> {};
template <class T>
    requires requires { typename T::value_type; typename T::iterator; }
struct Comparable<T>
    : std::bool_constant<std::equality_comparable<T> && Comparable<std::remove_const_t<typename T::value_type>>::value> {};

template <class T>
bool Differs(const T& a, const T& b) {
    if constexpr (Comparable<T>::value) return !(a == b);
    else return false;
}
}  // namespace session_detail

template <class T>
class SessionStatic;

// Class types: the value is the base, so its members read as before. A type that cannot
// be copied (std::unique_ptr) is reset to a default-constructed value.
template <class T>
    requires session_detail::kWrapByBase<T>
class SessionStatic<T> : public T {
    static constexpr bool kCopies = std::is_copy_constructible_v<T> && std::is_copy_assignable_v<T>;
    struct NoInitial {};
    using Initial = std::conditional_t<kCopies, T, NoInitial>;

public:
    explicit SessionStatic(SessionDefault = SessionDefault(), SessionFile file = __builtin_FILE(), int line = __builtin_LINE()) : T(), initial_() {
        Enroll({file.name, line});
    }
    SessionStatic(T initial, SessionFile file = __builtin_FILE(), int line = __builtin_LINE())  // NOLINT: implicit
        requires kCopies
        : T(initial), initial_(std::move(initial)) {
        Enroll({file.name, line});
    }
    SessionStatic(const SessionStatic&) = delete;
    SessionStatic& operator=(const SessionStatic&) = delete;
    using T::operator=;

    T& value() { return *this; }
    const T& value() const { return *this; }

private:
    void Restore() {
        if constexpr (kCopies) value() = initial_;
        else value() = T();
    }
    bool Differs() const {
        if constexpr (kCopies) return session_detail::Differs(value(), initial_);
        else return session_detail::Differs(value(), T());
    }
    void Enroll(SessionSite where) {
        SessionState::Register(
            this, [](void* p) { static_cast<SessionStatic*>(p)->Restore(); },
            [](const void* p) { return static_cast<const SessionStatic*>(p)->Differs(); }, where);
    }
    [[no_unique_address]] Initial initial_;
};

// A reset that needs more than restoring a declared value (a settings object whose own
// Reset also bumps its change counter). Declared beside the value; runs from Reset().
class SessionHook {
public:
    explicit SessionHook(void (*reset)(), SessionFile file = __builtin_FILE(), int line = __builtin_LINE()) : reset_(reset) {
        SessionState::Register(
            this, [](void* p) { static_cast<SessionHook*>(p)->reset_(); }, [](const void*) { return false; }, {file.name, line});
    }
    SessionHook(const SessionHook&) = delete;
    SessionHook& operator=(const SessionHook&) = delete;

private:
    void (*reset_)();
};

// Scalars, enums, pointers and final classes: held by value, converting to and from T.
template <class T>
    requires(!session_detail::kWrapByBase<T>)
class SessionStatic<T> {
public:
    explicit SessionStatic(SessionDefault = SessionDefault(), SessionFile file = __builtin_FILE(), int line = __builtin_LINE()) : value_(), initial_() {
        Enroll({file.name, line});
    }
    SessionStatic(T initial, SessionFile file = __builtin_FILE(), int line = __builtin_LINE())  // NOLINT: implicit
        : value_(initial), initial_(std::move(initial)) {
        Enroll({file.name, line});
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
    template <class... A>
    decltype(auto) operator()(A&&... args) const
        requires std::is_pointer_v<T> && std::is_function_v<std::remove_pointer_t<T>>
    {
        return value_(std::forward<A>(args)...);
    }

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
    void Enroll(SessionSite where) {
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
