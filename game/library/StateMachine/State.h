#pragma once
// A plain state object: the runner calls its hooks while it is current. State<> is the
// base every runner talks to; State<R> keeps its own runner (R) typed, so a state reads
// its runner's fields without casting. A state says it is done by calling Finished();
// whoever set it decides what follows.
#include "game/library/StateMachineCore.h"

namespace heft::BrioLib::StateMachine {

template <class T = void>
class State;
template <class T = void>
class StateMachineRunner;

template <>
class State<void> : public StateHooks<StateMachineRunner<>> {};

template <class T>
class State : public TypedRunnerLink<T, State<void>, StateMachineRunner<>> {};

}  // namespace heft::BrioLib::StateMachine
