#pragma once
// Holds one current asset state and hands it the frame, late-frame, physics-step and
// contact callbacks; SetState exits the old state, then initialises and starts the new
// one. The assets outlive the runner (the asset database keeps them for the run).
#include "game/library/Staters/ScriptableStateMachine/State.h"

namespace heft::BrioLib::Staters::ScriptableStateMachine {

template <>
class StateMachineRunner<void> : public Behaviour {};

template <class T>
class StateMachineRunner : public StateMachineRunner<void> {
public:
    T* currentState = nullptr;

    void SetState(T* state, Action finished, Action failed) {
        if (currentState) currentState->Exit();
        currentState = state;
        if (!state) return;
        state->Initialize(*this);
        state->Subscribe(std::move(finished), std::move(failed));
        state->Start();
    }

    // A pass before the first SetState has nothing to call (never a crash).
    void Update() override { if (currentState) currentState->Update(); }
    void LateUpdate() override { if (currentState) currentState->LateUpdate(); }
    void FixedUpdate() override { if (currentState) currentState->FixedUpdate(); }

    void OnTriggerEnter(Collider& o) override { if (Wants(&T::_ShouldTriggerEnter)) currentState->OnTriggerEnter(o); }
    void OnTriggerExit(Collider& o) override { if (Wants(&T::_ShouldTriggerExit)) currentState->OnTriggerExit(o); }
    void OnTriggerStay(Collider& o) override { if (Wants(&T::_ShouldTriggerStay)) currentState->OnTriggerStay(o); }
    void OnCollisionEnter(Collision& c) override { if (Wants(&T::_ShouldCollisionEnter)) currentState->OnCollisionEnter(c); }
    void OnCollisionExit(Collision& c) override { if (Wants(&T::_ShouldCollisionExit)) currentState->OnCollisionExit(c); }
    void OnCollisionStay(Collision& c) override { if (Wants(&T::_ShouldCollisionStay)) currentState->OnCollisionStay(c); }

private:
    bool Wants(bool State<>::*flag) const { return currentState && currentState->*flag; }
};

}  // namespace heft::BrioLib::Staters::ScriptableStateMachine
