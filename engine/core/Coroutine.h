#pragma once
// Coroutines on C++20 coroutines. A routine is a member function returning Coroutine:
//
//   Coroutine Door::OpenSlowly() {
//       co_await WaitForSeconds(0.5f);
//       co_await Lift();            // another routine, run to its end
//       co_await NextFrame();
//   }
//   StartCoroutine(OpenSlowly());
//
// Routines resume in the frame's coroutine pass (after Update and delayed calls), after
// the physics step (WaitForFixedUpdate) or after rendering (WaitForEndOfFrame).
#include <coroutine>
#include <cstdint>
#include <utility>

#include "engine/core/Delegate.h"
#include "engine/core/ObjectStorage.h"

namespace heft {

struct CoroutineRecord;

class Coroutine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        // Frames come from object storage: a routine started mid-level (a pop-up) takes the
        // block one that ended gave back instead of going to the heap.
        static void* operator new(std::size_t size) { return ObjectStorage::Allocate(size); }
        static void operator delete(void* frame, std::size_t size) noexcept { ObjectStorage::Free(frame, size); }
        CoroutineRecord* record = nullptr;
        std::coroutine_handle<> continuation;
        Coroutine get_return_object() { return Coroutine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() noexcept;
    };

    Coroutine() = default;
    explicit Coroutine(Handle h) : handle_(h) {}
    Coroutine(Coroutine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Coroutine& operator=(Coroutine&& o) noexcept {
        if (this != &o) {
            Destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    ~Coroutine() { Destroy(); }

    Handle Release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine runs it inside the caller's routine until it ends.
    struct NestedAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() const noexcept {}
    };
    NestedAwaiter operator co_await() & { return {handle_}; }
    NestedAwaiter operator co_await() && { return {handle_}; }

private:
    void Destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Returned by StartCoroutine; stops that routine with StopCoroutine.
struct CoroutineHandle {
    uint32_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const CoroutineHandle&) const = default;
};

enum class WaitKind : uint8_t { None, NextFrame, Seconds, SecondsRealtime, Until, FixedUpdate, EndOfFrame };

namespace detail {
void Suspend(Coroutine::Handle h, WaitKind kind, double param, Delegate<bool()> predicate = {});

struct WaitAwaiter {
    WaitKind kind;
    double param = 0.0;
    Delegate<bool()> predicate;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) { Suspend(h, kind, param, predicate); }
    void await_resume() const noexcept {}
};
}  // namespace detail

// Resumes in the next frame's coroutine pass.
inline detail::WaitAwaiter NextFrame() { return {WaitKind::NextFrame}; }
// Scaled game time: stops while the time scale is 0.
inline detail::WaitAwaiter WaitForSeconds(float seconds) { return {WaitKind::Seconds, seconds}; }
inline detail::WaitAwaiter WaitForSecondsRealtime(float seconds) { return {WaitKind::SecondsRealtime, seconds}; }
inline detail::WaitAwaiter WaitUntil(Delegate<bool()> predicate) {
    return {WaitKind::Until, 0.0, std::move(predicate)};
}
inline detail::WaitAwaiter WaitWhile(Delegate<bool()> predicate) {
    return {WaitKind::Until, 1.0, std::move(predicate)};  // param 1: resume when false
}
inline detail::WaitAwaiter WaitForFixedUpdate() { return {WaitKind::FixedUpdate}; }
inline detail::WaitAwaiter WaitForEndOfFrame() { return {WaitKind::EndOfFrame}; }

}  // namespace heft
