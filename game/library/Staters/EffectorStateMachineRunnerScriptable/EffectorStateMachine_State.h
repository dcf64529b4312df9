#pragma once
// A state asset of the combined runner (EffectorStateMachineRunner): like the other
// states, plus Interrupt, which the runner calls instead of Exit when it drops the state.
// Assets are shared: runner and callback belong to the runner that set the state last.
#include "game/library/StateMachineCore.h"
#include "engine/data/Asset.h"

namespace heft::BrioLib::Staters::EffectorStateMachineRunnerScriptable {

class EffectorStateMachineRunnerBase;

class EffectorStateMachine_State : public StateHooks<EffectorStateMachineRunnerBase, Asset> {
public:
    virtual void Interrupt() {}
};

// The state with its runner typed (R, the concrete runner).
template <class R>
class EffectorStateMachine_StateOf
    : public TypedRunnerLink<R, EffectorStateMachine_State, EffectorStateMachineRunnerBase> {};

}  // namespace heft::BrioLib::Staters::EffectorStateMachineRunnerScriptable
