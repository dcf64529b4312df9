#pragma once
// Holds one current asset state and hands it the frame, late-frame, physics-step and
// contact callbacks; SetState exits the old state, then initialises and starts the new
// one. The assets outlive the runner (the asset database keeps them for the run).
#include "game/library/Staters/ScriptableStateMachine/State.h"

namespace heft::BrioLib::Staters::ScriptableStateMachine {

template <>
class StateMachineRunner<void> : public Behaviour {};

template <class T>
class StateMachineRunner : public StateRunnerCore<T, T*, StateMachineRunner<void>> {
public:
    void SetState(T* state, Action finished, Action failed) {
        this->Enter(state, [&](T& s) { s.Subscribe(std::move(finished), std::move(failed)); });
    }
};

}  // namespace heft::BrioLib::Staters::ScriptableStateMachine
