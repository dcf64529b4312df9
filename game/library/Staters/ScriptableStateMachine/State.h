#pragma once
// A state kept as a designer asset, shared by every runner that uses it: its runner and
// callback are those of the runner that set it last. The runner calls its hooks while it
// is current. State<> is the base runners talk to; State<R> keeps its runner typed.
// Finished() and Failed() run the two callbacks the runner stored.
#include "engine/core/Behaviour.h"
#include "engine/data/Asset.h"

namespace heft::BrioLib::Staters::ScriptableStateMachine {

template <class T = void>
class State;
template <class T = void>
class StateMachineRunner;

template <>
class State<void> : public Asset {
public:

    bool _ShouldTriggerEnter = false;
    bool _ShouldTriggerExit = false;
    bool _ShouldTriggerStay = false;
    bool _ShouldCollisionEnter = false;
    bool _ShouldCollisionExit = false;
    bool _ShouldCollisionStay = false;

    virtual void Initialize(StateMachineRunner<>& runner) = 0;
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
    void Subscribe(Action finished, Action failed) {
        finished_ = std::move(finished);
        failed_ = std::move(failed);
    }

protected:
    void Finished() {
        // A copy: the callback usually sets the next state, which may be this one again.
        Action f = finished_;
        if (f) f();
    }
    void Failed() {
        Action f = failed_;
        if (f) f();
    }

private:
    Action finished_;
    Action failed_;
};

template <class T>
class State : public State<void> {
public:
    T* runner = nullptr;

    void Initialize(StateMachineRunner<>& r) override {
        runner = dynamic_cast<T*>(&r);
        OnInitialize();
    }
};

}  // namespace heft::BrioLib::Staters::ScriptableStateMachine
