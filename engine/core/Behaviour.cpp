/*
 * Forwards a behaviour's enabling, delayed calls and coroutines to the current engine, which holds
 * the pending calls and routines. With no engine nothing is scheduled and the queries answer
 * false.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace heft {

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (Engine* e = Engine::current()) e->RefreshComponent(this);
}

void Behaviour::InvokeKeyed(MethodKey key, Action action, float seconds, float repeatRate) {
    Engine* e = Engine::current();
    if (!e || IsDestroying()) return;
    // The due time is absolute: at time 10 a delay of 2 is due at 12. A zero, negative or NaN
    // delay is due at once.
    e->AddDelayedCall(this, key, std::move(action), Time::state().time + (seconds > 0.0f ? seconds : 0.0f), repeatRate);
}

void Behaviour::CancelInvoke() {
    if (Engine* e = Engine::current()) e->CancelDelayedCalls(this, nullptr);
}
void Behaviour::CancelKeyed(MethodKey key) {
    // The key narrows the cancel to one method; a null key takes every pending call.
    if (Engine* e = Engine::current()) e->CancelDelayedCalls(this, &key);
}
bool Behaviour::IsInvoking() const {
    Engine* e = Engine::current();
    return e && e->HasDelayedCalls(this, nullptr);
}
bool Behaviour::IsInvokingKeyed(MethodKey key) const {
    Engine* e = Engine::current();
    return e && e->HasDelayedCalls(this, &key);
}

CoroutineHandle Behaviour::StartCoroutine(Coroutine routine) {
    Engine* e = Engine::current();
    if (!e) return {};
    // The refused routine is freed without having run a line, since routines are created
    // suspended.
    if (!isActiveAndEnabled()) {
        Debug::LogWarning(Str("Coroutine couldn't be started because the game object '", gameObject() ? gameObject()->name() : name(),
                              "' is inactive or the behaviour is disabled"));
        return {};
    }
    return e->StartCoroutine(this, std::move(routine));
}

void Behaviour::StopCoroutine(CoroutineHandle handle) {
    if (Engine* e = Engine::current()) e->StopCoroutine(this, handle);
}

void Behaviour::StopAllCoroutines() {
    if (Engine* e = Engine::current()) e->StopAllCoroutines(this);
}

}  // namespace heft
