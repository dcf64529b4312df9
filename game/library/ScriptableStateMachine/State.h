#pragma once
// A state kept as a designer asset, shared by every runner that uses it: its runner and
// callback are those of the runner that set it last. The runner calls its hooks while it
// is current. State<> is the base runners talk to; State<R> keeps its runner typed.
#include "game/library/StateMachineCore.h"
#include "engine/data/Asset.h"

namespace heft::BrioLib::ScriptableStateMachine {

template <class T = void>
class State;
template <class T = void>
class StateMachineRunner;

template <>
class State<void> : public StateHooks<StateMachineRunner<>, Asset> {};

template <class T>
class State : public TypedRunnerLink<T, State<void>, StateMachineRunner<>> {};

}  // namespace heft::BrioLib::ScriptableStateMachine
