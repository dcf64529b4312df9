#pragma once
// What the state-machine and effector families share: the hooks a runner hands its
// current state or its effectors, the typed-runner link, and the single-state runner.
// Each family keeps its own names in its own namespace and only picks the pieces here:
// Base is the state's base (NoBase for plain objects, Asset for designer assets),
// RunnerBase the runner type a state is initialised with.
#include <memory>
#include <utility>

#include "engine/core/Behaviour.h"

namespace heft::BrioLib {

struct NoBase {};

// The hooks a runner calls on its current state; the _Should... flags say which contact
// callbacks the state wants. Finished() runs the callback the runner stored.
template <class RunnerBase, class Base = NoBase>
class StateHooks : public Base {
public:
    virtual ~StateHooks() = default;

    bool _ShouldTriggerEnter = false;
    bool _ShouldTriggerExit = false;
    bool _ShouldTriggerStay = false;
    bool _ShouldCollisionEnter = false;
    bool _ShouldCollisionExit = false;
    bool _ShouldCollisionStay = false;

    virtual void Initialize(RunnerBase& runner) = 0;
    virtual void OnInitialize() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void Exit() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collision& /*collision*/) {}
    virtual void OnCollisionExit(Collision& /*collision*/) {}
    virtual void OnCollisionStay(Collision& /*collision*/) {}

    void SetOnFinished(Action callback) { finished_ = std::move(callback); }

protected:
    void Finished() {
        // A copy: the callback usually sets the next state, which may be this one again.
        Action f = finished_;
        if (f) f();
    }

private:
    Action finished_;
};

// StateHooks with a second outcome: Failed() runs the second callback.
template <class RunnerBase, class Base = NoBase>
class StateHooksWithFailure : public StateHooks<RunnerBase, Base> {
public:
    void Subscribe(Action finished, Action failed) {
        this->SetOnFinished(std::move(finished));
        failed_ = std::move(failed);
    }

protected:
    void Failed() {
        Action f = failed_;
        if (f) f();
    }

private:
    Action failed_;
};

// The hooks a runner calls on each of its effectors.
template <class RunnerBase, class Base = NoBase>
class EffectorHooks : public Base {
public:
    virtual ~EffectorHooks() = default;
    virtual void Initialize(RunnerBase& runner) = 0;
    virtual void OnInitialize() {}
    virtual void Start() {}
    virtual void End() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void Interrupt() {}
};

// Keeps the concrete runner (R) typed, so a state or effector reads its runner's fields
// without casting; a runner of another type leaves it null.
template <class R, class Untyped, class RunnerBase>
class TypedRunnerLink : public Untyped {
public:
    R* runner = nullptr;

    void Initialize(RunnerBase& r) override {
        runner = dynamic_cast<R*>(&r);
        this->OnInitialize();
    }
};

// Holds one current state (T, kept through Ptr: a shared_ptr or a raw asset pointer) and
// hands it the frame, late-frame, physics-step and contact callbacks. The runner never
// moves on by itself; Enter is the one way in for the family's SetState.
template <class T, class Ptr, class Base>
class StateRunnerCore : public Base {
public:
    Ptr currentState{};

    // A pass before the first SetState has nothing to call (never a crash).
    void Update() override { Call(&T::Update); }
    void LateUpdate() override { Call(&T::LateUpdate); }
    void FixedUpdate() override { Call(&T::FixedUpdate); }

    void OnTriggerEnter(Collider& o) override { if (Ptr s = Wanting(&T::_ShouldTriggerEnter)) s->OnTriggerEnter(o); }
    void OnTriggerExit(Collider& o) override { if (Ptr s = Wanting(&T::_ShouldTriggerExit)) s->OnTriggerExit(o); }
    void OnTriggerStay(Collider& o) override { if (Ptr s = Wanting(&T::_ShouldTriggerStay)) s->OnTriggerStay(o); }
    void OnCollisionEnter(Collision& c) override { if (Ptr s = Wanting(&T::_ShouldCollisionEnter)) s->OnCollisionEnter(c); }
    void OnCollisionExit(Collision& c) override { if (Ptr s = Wanting(&T::_ShouldCollisionExit)) s->OnCollisionExit(c); }
    void OnCollisionStay(Collision& c) override { if (Ptr s = Wanting(&T::_ShouldCollisionStay)) s->OnCollisionStay(c); }

protected:
    // Exits the old state, then initialises the new one, lets `subscribe` store its
    // callbacks and starts it. A null state leaves the runner without one.
    template <class Subscribe>
    void Enter(Ptr state, Subscribe&& subscribe) {
        if (currentState) currentState->Exit();
        currentState = std::move(state);
        if (!currentState) return;
        // Kept alive here: the state's own Start may set the next state.
        Ptr s = currentState;
        s->Initialize(*this);
        subscribe(*s);
        s->Start();
    }

    template <class M>
    void Call(M method) {
        if (Ptr s = currentState) ((*s).*method)();
    }

private:
    // The current state (held for the call) if it wants this contact callback.
    template <class F>
    Ptr Wanting(F flag) const {
        if (currentState && (*currentState).*flag) return currentState;
        return Ptr{};
    }
};

}  // namespace heft::BrioLib
