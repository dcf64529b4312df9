#pragma once
// A state asset of the combined runner (EffectorStateMachineRunner): like the other
// states, plus Interrupt, which the runner calls instead of Exit when it drops the state.
// Assets are shared: runner and callback belong to the runner that set the state last.
#include "engine/core/Behaviour.h"
#include "engine/data/Asset.h"

namespace heft::BrioLib::Staters::EffectorStateMachineRunnerScriptable {

class EffectorStateMachineRunnerBase;

class EffectorStateMachine_State : public Asset {
public:
    bool _ShouldTriggerEnter = false;
    bool _ShouldTriggerExit = false;
    bool _ShouldTriggerStay = false;
    bool _ShouldCollisionEnter = false;
    bool _ShouldCollisionExit = false;
    bool _ShouldCollisionStay = false;

    virtual void Initialize(EffectorStateMachineRunnerBase& runner) = 0;
    virtual void OnInitialize() {}
    virtual void Interrupt() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void Exit() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collision& /*collision*/) {}
    virtual void OnCollisionExit(Collision& /*collision*/) {}
    virtual void OnCollisionStay(Collision& /*collision*/) {}

    void SetOnFinished(Action callback) { finished_ = std::move(callback); }

protected:
    void Finished() {
        Action f = finished_;
        if (f) f();
    }

private:
    Action finished_;
};

// The state with its runner typed (R, the concrete runner).
template <class R>
class EffectorStateMachine_StateOf : public EffectorStateMachine_State {
public:
    R* runner = nullptr;

    void Initialize(EffectorStateMachineRunnerBase& r) override;
};

}  // namespace heft::BrioLib::Staters::EffectorStateMachineRunnerScriptable
