#pragma once
// One of the concurrent effects of a Staters effector runner; `finished` is the callback
// its runner stored when it was added, run by Finished().
#include "game/library/StateMachineCore.h"

namespace heft::BrioLib::Staters::Effector {

template <class T = void>
class Effector;
template <class T = void>
class EffectorRunner;

template <>
class Effector<void> : public EffectorHooks<EffectorRunner<>> {
public:
    Action finished;

protected:
    void Finished() {
        Action f = finished;
        if (f) f();
    }
};

template <class T>
class Effector : public TypedRunnerLink<T, Effector<void>, EffectorRunner<>> {};

}  // namespace heft::BrioLib::Staters::Effector
