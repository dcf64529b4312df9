#pragma once
// An effector asset of the combined runner (EffectorStateMachineRunner).
#include "engine/core/Behaviour.h"
#include "engine/data/Asset.h"

namespace heft::BrioLib::Staters::EffectorStateMachineRunnerScriptable {

class EffectorStateMachineRunnerBase;

class EffectorStateMachine_Effector : public Asset {
public:
    virtual void Initialize(EffectorStateMachineRunnerBase& runner) = 0;
    virtual void OnInitialize() {}
    virtual void Start() {}
    virtual void End() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void Interrupt() {}
};

// The effector with its runner typed (R, the concrete runner).
template <class R>
class EffectorStateMachine_EffectorOf : public EffectorStateMachine_Effector {
public:
    R* runner = nullptr;

    void Initialize(EffectorStateMachineRunnerBase& r) override;
};

}  // namespace heft::BrioLib::Staters::EffectorStateMachineRunnerScriptable
