#pragma once
// An effector asset of the combined runner (EffectorStateMachineRunner).
#include "game/library/StateMachineCore.h"
#include "engine/data/Asset.h"

namespace heft::BrioLib::Staters::EffectorStateMachineRunnerScriptable {

class EffectorStateMachineRunnerBase;

class EffectorStateMachine_Effector : public EffectorHooks<EffectorStateMachineRunnerBase, Asset> {};

// The effector with its runner typed (R, the concrete runner).
template <class R>
class EffectorStateMachine_EffectorOf
    : public TypedRunnerLink<R, EffectorStateMachine_Effector, EffectorStateMachineRunnerBase> {};

}  // namespace heft::BrioLib::Staters::EffectorStateMachineRunnerScriptable
