/*
 * Links coroutines to the engine's records. Awaiting a nested routine passes control straight to
 * it and its end passes control straight back, while one shared record tracks whichever routine is
 * innermost and what it waits for.
 */
#include "engine/core/Coroutine.h"

#include <cstdlib>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"

namespace heft {

std::coroutine_handle<> Coroutine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) {
        if (p.record) p.record->current = Handle::from_address(p.continuation.address());
        return p.continuation;
    }
    // The root stays suspended at its end; the engine sees this flag once resume() returns and
    // destroys the frame.
    if (p.record) p.record->done = true;
    return std::noop_coroutine();
}

void Coroutine::promise_type::unhandled_exception() noexcept {
    Debug::LogError("coroutine threw an exception; the game does not throw");
    std::abort();
}

std::coroutine_handle<> Coroutine::NestedAwaiter::await_suspend(Handle parent) noexcept {
    promise_type& c = child.promise();
    // Sharing the parent's record makes a wait in the child hold up the whole chain.
    c.record = parent.promise().record;
    c.continuation = parent;
    if (c.record) c.record->current = child;
    return child;
}

namespace detail {
void Suspend(Coroutine::Handle h, WaitKind kind, double param, Delegate<bool()> predicate) {
    CoroutineRecord* r = h.promise().record;
    // Without a record the routine was not started through the engine.
    if (!r) return;
    r->current = h;
    r->wait = kind;
    // Suspended between frames counts as the frame before the next one.
    r->suspendedFrame = Time::state().inFrame ? Time::frameCount() : Time::frameCount() - 1;
    r->whileMode = false;
    const Time::State& t = Time::state();
    switch (kind) {
        case WaitKind::Seconds: r->until = t.time + param; break;
        case WaitKind::SecondsRealtime: r->until = t.realtime + param; break;
        case WaitKind::Until:
            r->predicate = std::move(predicate);
            r->whileMode = param != 0.0;
            break;
        default: break;
    }
}
}  // namespace detail

}  // namespace heft
