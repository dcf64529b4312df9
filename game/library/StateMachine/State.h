#pragma once
// A plain state object: the runner calls its hooks while it is current. State<> is the
// base every runner talks to; State<R> keeps its own runner (R) typed, so a state reads
// its runner's fields without casting. A state says it is done by calling Finished();
// whoever set it decides what follows.
#include "engine/core/Behaviour.h"

namespace heft::BrioLib::StateMachine {

template <class T = void>
class State;
template <class T = void>
class StateMachineRunner;

template <>
class State<void> {
public:
    virtual ~State() = default;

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

protected:
    void Finished() {
        // A copy: the callback usually sets the next state, which may be this one again.
        Action f = finished_;
        if (f) f();
    }

private:
    Action finished_;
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

}  // namespace heft::BrioLib::StateMachine
