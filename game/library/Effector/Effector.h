#pragma once
// One of any number of concurrent effects an effector runner ticks every pass.
// Effector<> is the base runners talk to; Effector<R> keeps its own runner (R) typed.
#include "game/library/StateMachineCore.h"

namespace heft::BrioLib::Effector {

template <class T = void>
class Effector;
template <class T = void>
class EffectorRunner;

template <>
class Effector<void> : public EffectorHooks<EffectorRunner<>> {};

template <class T>
class Effector : public TypedRunnerLink<T, Effector<void>, EffectorRunner<>> {};

}  // namespace heft::BrioLib::Effector
