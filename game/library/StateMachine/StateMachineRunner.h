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
class StateMachineRunner : public StateRunnerCore<T, std::shared_ptr<T>, StateMachineRunner<void>> {
public:
    void SetState(std::shared_ptr<T> state, Action finished) {
        this->Enter(std::move(state), [&](T& s) { s.SetOnFinished(std::move(finished)); });
    }
};

}  // namespace heft::BrioLib::StateMachine
