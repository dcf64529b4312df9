#pragma once
// Holds one current state and hands it the frame, late-frame, physics-step and contact
// callbacks. SetState exits the old state, then initialises and starts the new one; the
// runner never moves on by itself. States are shared with the caller, which usually keeps
// the next state in the completion callback.
#include <memory>

#include "game/library/StateMachine/State.h"

namespace heft::BrioLib::StateMachine {

template <>
class StateMachineRunner<void> : public Behaviour {};

template <class T>
class StateMachineRunner : public StateMachineRunner<void> {
public:
    std::shared_ptr<T> currentState;

    void SetState(std::shared_ptr<T> state, Action finished) {
        if (currentState) currentState->Exit();
        currentState = std::move(state);
        if (!currentState) return;
        // Kept alive here: the state's own Start may set the next state.
        std::shared_ptr<T> s = currentState;
        s->Initialize(*this);
        s->SetOnFinished(std::move(finished));
        s->Start();
    }

    // A pass before the first SetState has nothing to call (never a crash).
    void Update() override { Call(&T::Update); }
    void LateUpdate() override { Call(&T::LateUpdate); }
    void FixedUpdate() override { Call(&T::FixedUpdate); }

    void OnTriggerEnter(Collider& o) override { if (Wants(&T::_ShouldTriggerEnter)) Hold()->OnTriggerEnter(o); }
    void OnTriggerExit(Collider& o) override { if (Wants(&T::_ShouldTriggerExit)) Hold()->OnTriggerExit(o); }
    void OnTriggerStay(Collider& o) override { if (Wants(&T::_ShouldTriggerStay)) Hold()->OnTriggerStay(o); }
    void OnCollisionEnter(Collision& c) override { if (Wants(&T::_ShouldCollisionEnter)) Hold()->OnCollisionEnter(c); }
    void OnCollisionExit(Collision& c) override { if (Wants(&T::_ShouldCollisionExit)) Hold()->OnCollisionExit(c); }
    void OnCollisionStay(Collision& c) override { if (Wants(&T::_ShouldCollisionStay)) Hold()->OnCollisionStay(c); }

private:
    template <class M>
    void Call(M method) {
        if (std::shared_ptr<T> s = currentState) ((*s).*method)();
    }
    bool Wants(bool State<>::*flag) const { return currentState && (*currentState).*flag; }
    std::shared_ptr<T> Hold() const { return currentState; }
};

}  // namespace heft::BrioLib::StateMachine
