/*
 * Keeps a callable inside the object and calls it through a plain function pointer that knows its
 * real type. A second pointer copies or destroys the callable and is set only for types that need
 * it; the rest are copied as bytes. There is no move: std::move on a Delegate copies, and the
 * source keeps its callable.
 */
#pragma once
// A callable stored in place (no heap): member-function thunks and small lambdas for
// delayed calls, coroutine predicates and listener lists.
#include <cstddef>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>

namespace heft {

template <class Sig, size_t Capacity = 48>
class Delegate;

template <class R, class... Args, size_t Capacity>
class Delegate<R(Args...), Capacity> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}  // NOLINT

    // Leaves out Delegate itself, so that copying a non-const Delegate takes the copy constructor
    // instead of wrapping one in another.
    template <class F>
        requires(!std::is_same_v<std::decay_t<F>, Delegate> && std::is_invocable_r_v<R, F&, Args...>)
    Delegate(F&& f) {  // NOLINT: implicit like std::function
        using Fn = std::decay_t<F>;
        static_assert(sizeof(Fn) <= Capacity, "callable too large for an in-place delegate");
        static_assert(alignof(Fn) <= alignof(std::max_align_t));
        new (storage_) Fn(std::forward<F>(f));
        invoke_ = [](void* s, Args... a) -> R { return (*static_cast<Fn*>(s))(std::forward<Args>(a)...); };
        // A lambda holding two pointers needs no manager; one holding a std::string does.
        if constexpr (!std::is_trivially_copyable_v<Fn> || !std::is_trivially_destructible_v<Fn>) {
            manage_ = [](void* dst, void* src, bool destroy) {
                if (destroy) static_cast<Fn*>(src)->~Fn();
                else new (dst) Fn(*static_cast<Fn*>(src));
            };
        }
    }

    Delegate(const Delegate& o) { CopyFrom(o); }
    Delegate& operator=(const Delegate& o) {
        if (this != &o) {
            Reset();
            CopyFrom(o);
        }
        return *this;
    }
    ~Delegate() { Reset(); }

    // The delegate must not be empty; test it with operator bool first.
    R operator()(Args... a) const { return invoke_(const_cast<std::byte*>(storage_), std::forward<Args>(a)...); }
    explicit operator bool() const { return invoke_ != nullptr; }

    void Reset() {
        if (manage_) manage_(nullptr, storage_, true);
        invoke_ = nullptr;
        manage_ = nullptr;
    }

private:
    // Expects no live callable in storage_, so assignment calls Reset first.
    void CopyFrom(const Delegate& o) {
        invoke_ = o.invoke_;
        manage_ = o.manage_;
        if (manage_) manage_(storage_, const_cast<std::byte*>(o.storage_), false);
        else std::memcpy(storage_, o.storage_, Capacity);
    }

    alignas(std::max_align_t) std::byte storage_[Capacity] = {};
    R (*invoke_)(void*, Args...) = nullptr;
    void (*manage_)(void* dst, void* src, bool destroy) = nullptr;
};

}  // namespace heft
