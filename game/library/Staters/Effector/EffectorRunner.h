#pragma once
// Ticks its effectors each frame, late frame and physics step, from the last added to the
// first, then its own hook. The list tolerates edits inside its walk: an effector may
// remove itself, and one added during a pass is first called in the next pass. An
// effector is in the list at most once.
#include <memory>

#include "game/library/Staters/Effector/Effector.h"
#include "game/utility/ModifiableList.h"

namespace heft::BrioLib::Staters::Effector {

template <>
class EffectorRunner<void> : public Behaviour {};

template <class T>
class EffectorRunner : public EffectorRunner<void> {
public:
    ModifiableList<std::shared_ptr<T>> effectors;

    void AddEffector(std::shared_ptr<T> effector, Action finished) {
        if (!effector || effectors.Contains(effector)) return;
        effector->Initialize(*this);
        effector->finished = std::move(finished);
        effectors.Add(effector);
        effector->Start();
    }

    // An effector that is not running has nothing to end.
    void RemoveEffector(const std::shared_ptr<T>& effector) {
        if (!effector || !effectors.Contains(effector)) return;
        std::shared_ptr<T> held = effector;
        held->End();
        effectors.Remove(held);
    }

    void InterruptEffector(const std::shared_ptr<T>& effector) {
        if (!effector) return;
        effector->Interrupt();
        RemoveEffector(effector);
    }

    void Update() override {
        effectors.ForEach([](const std::shared_ptr<T>& e) { e->Update(); });
        OnUpdate();
    }
    void LateUpdate() override {
        effectors.ForEach([](const std::shared_ptr<T>& e) { e->LateUpdate(); });
        OnLateUpdate();
    }
    void FixedUpdate() override {
        effectors.ForEach([](const std::shared_ptr<T>& e) { e->FixedUpdate(); });
        OnFixedUpdate();
    }

protected:
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnFixedUpdate() {}
};

}  // namespace heft::BrioLib::Staters::Effector
