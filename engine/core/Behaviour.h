#pragma once
// A Behaviour is a component that can be switched off (`enabled`) and that owns delayed
// calls and coroutines.
//
// Contact hooks come from the physics system after each fixed step, one call per pair
// and step; inside them the world may be changed freely (moves apply at the next step,
// destruction at the end of the frame).
// Delayed calls (Invoke) run on scaled time and are cancelled when the behaviour is
// destroyed, not when it is disabled. Coroutines stop when it is disabled or destroyed.
#include <array>
#include <cstring>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Delegate.h"

namespace heft {

class Collider;
class Collision;

using Action = Delegate<void()>;

class Behaviour : public Component {
public:
    Behaviour() { isBehaviour_ = true; }
    bool enabled() const { return enabled_; }
    void SetEnabled(bool value);
    bool enabledSelf() const override { return enabled_; }

    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collision& /*collision*/) {}
    virtual void OnCollisionStay(Collision& /*collision*/) {}
    virtual void OnCollisionExit(Collision& /*collision*/) {}

    // Delayed calls. A member function of this behaviour's class: Invoke(&Door::Open, 2).
    template <class C>
        requires std::is_base_of_v<Behaviour, C>
    void Invoke(void (C::*method)(), float seconds) {
        InvokeKeyed(MakeKey(method), BindMethod(method), seconds, -1.0f);
    }
    template <class C>
        requires std::is_base_of_v<Behaviour, C>
    void InvokeRepeating(void (C::*method)(), float seconds, float repeatRate) {
        InvokeKeyed(MakeKey(method), BindMethod(method), seconds, repeatRate);
    }
    // Any small callable; cancelled only by CancelInvoke() or destruction.
    void Invoke(Action action, float seconds) { InvokeKeyed({}, std::move(action), seconds, -1.0f); }
    void CancelInvoke();
    template <class C>
    void CancelInvoke(void (C::*method)()) {
        CancelKeyed(MakeKey(method));
    }
    bool IsInvoking() const;
    template <class C>
    bool IsInvoking(void (C::*method)()) const {
        return IsInvokingKeyed(MakeKey(method));
    }

    // Coroutines run until their first wait at once, then resume in the frame's coroutine pass.
    CoroutineHandle StartCoroutine(Coroutine routine);
    void StopCoroutine(CoroutineHandle handle);
    void StopAllCoroutines();

    struct MethodKey {
        std::array<unsigned char, 16> bytes{};
        bool valid = false;
        bool operator==(const MethodKey&) const = default;
    };

private:
    template <class C>
    static MethodKey MakeKey(void (C::*method)()) {
        MethodKey k;
        static_assert(sizeof(method) <= sizeof(k.bytes));
        std::memcpy(k.bytes.data(), &method, sizeof(method));
        k.valid = true;
        return k;
    }
    template <class C>
    Action BindMethod(void (C::*method)()) {
        C* self = static_cast<C*>(this);
        return [self, method] { (self->*method)(); };
    }
    void InvokeKeyed(MethodKey key, Action action, float seconds, float repeatRate);
    void CancelKeyed(MethodKey key);
    bool IsInvokingKeyed(MethodKey key) const;

    friend class Engine;
    bool enabled_ = true;
    int32_t invokeHead_ = -1;  // this behaviour's pending delayed calls (engine slots)
};

}  // namespace heft
