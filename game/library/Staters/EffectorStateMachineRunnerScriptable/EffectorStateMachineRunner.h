#pragma once
// One component that is both a state runner and an effector runner: each pass calls the
// current state (if any), then every effector in list order, then the runner's hook.
// Effectors removed during a pass leave an empty slot that is cleared after it.
// InterruptState drops the current state through its Interrupt (no Exit) and leaves the
// runner without a state. Subclasses hear of every change through the On... hooks.
#include <algorithm>
#include <vector>

#include "game/library/Staters/EffectorStateMachineRunnerScriptable/EffectorStateMachine_Effector.h"
#include "game/library/Staters/EffectorStateMachineRunnerScriptable/EffectorStateMachine_State.h"

namespace heft::BrioLib::Staters::EffectorStateMachineRunnerScriptable {

class EffectorStateMachineRunnerBase : public Behaviour {};

// T = the effector type, K = the state type (both assets, kept by the asset database).
template <class T, class K>
class EffectorStateMachineRunner : public StateRunnerCore<K, K*, EffectorStateMachineRunnerBase> {
    using Core = StateRunnerCore<K, K*, EffectorStateMachineRunnerBase>;

public:
    std::vector<T*> effectors;  // null: removed during the current pass
    using Core::currentState;

    void SetState(K* state, Action finished) {
        this->Enter(state, [&](K& s) { s.SetOnFinished(finished); });
        OnSetState(state, finished);
    }

    void InterruptState(K* /*state*/) {
        if (!currentState) return;
        K* s = currentState;
        currentState = nullptr;
        s->Interrupt();
    }

    void AddEffector(T* effector) {
        if (!effector) return;
        effector->Initialize(*this);
        effectors.push_back(effector);
        effector->Start();
        OnAddEffector(effector);
    }

    void RemoveEffector(T* effector) {
        auto it = std::find(effectors.begin(), effectors.end(), effector);
        if (!effector || it == effectors.end()) return;  // not running: nothing to end
        effector->End();
        it = std::find(effectors.begin(), effectors.end(), effector);
        if (it != effectors.end()) *it = nullptr;
        shouldClearEffectors_ = true;
        OnRemoveEffector(effector);
    }

    void InterruptEffector(T* effector) {
        if (!effector) return;
        effector->Interrupt();
        RemoveEffector(effector);
        OnInterruptEffector(effector);
    }

    void Update() override {
        Core::Update();
        Pass(&EffectorStateMachine_Effector::Update);
        OnUpdate();
    }
    void LateUpdate() override {
        Core::LateUpdate();
        Pass(&EffectorStateMachine_Effector::LateUpdate);
        OnLateUpdate();
    }
    void FixedUpdate() override {
        Core::FixedUpdate();
        Pass(&EffectorStateMachine_Effector::FixedUpdate);
        OnFixedUpdate();
    }

protected:
    virtual void OnSetState(K* /*state*/, const Action& /*finished*/) {}
    virtual void OnInterruptState(K* /*state*/) {}
    virtual void OnAddEffector(T* /*effector*/) {}
    virtual void OnRemoveEffector(T* /*effector*/) {}
    virtual void OnInterruptEffector(T* /*effector*/) {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnFixedUpdate() {}

private:
    void Pass(void (EffectorStateMachine_Effector::*method)()) {
        if (effectors.empty()) return;
        for (size_t i = 0; i < effectors.size(); ++i) {
            if (T* e = effectors[i]) (e->*method)();
        }
        if (shouldClearEffectors_) {
            std::erase(effectors, nullptr);
            shouldClearEffectors_ = false;
        }
    }

    bool shouldClearEffectors_ = false;
};

}  // namespace heft::BrioLib::Staters::EffectorStateMachineRunnerScriptable
