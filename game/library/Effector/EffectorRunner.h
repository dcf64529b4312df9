#pragma once
// Ticks a list of effectors each frame, late frame and physics step, in list order, then
// its own hook. Effectors may add and remove effectors (themselves included) inside a
// pass: a removed one leaves an empty slot that is cleared after the pass, so indices do
// not shift under the walk, and one added during a pass gets that same pass's call.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "game/library/Effector/Effector.h"

namespace heft::BrioLib::Effector {

template <>
class EffectorRunner<void> : public Behaviour {
public:
    virtual void AddEffector(std::shared_ptr<Effector<>> effector) = 0;
    virtual void RemoveEffector(const std::shared_ptr<Effector<>>& effector) = 0;
    virtual void InterruptEffector(const std::shared_ptr<Effector<>>& effector) = 0;
};

template <class T>
class EffectorRunner : public EffectorRunner<void> {
public:
    // Empty slots are effectors removed during the current pass.
    std::vector<std::shared_ptr<T>> effectors;

    // Adding the same effector twice runs it twice.
    void AddEffector(std::shared_ptr<Effector<>> effector) override {
        std::shared_ptr<T> e = std::dynamic_pointer_cast<T>(std::move(effector));
        if (!e) return;
        e->Initialize(*this);
        effectors.push_back(e);
        e->Start();
    }

    // An effector not in the list was never started here (or is already gone): nothing
    // to end and nothing to clear.
    void RemoveEffector(const std::shared_ptr<Effector<>>& effector) override {
        auto it = std::find_if(effectors.begin(), effectors.end(),
                               [&](const std::shared_ptr<T>& e) { return e && e == effector; });
        if (it == effectors.end()) {
            Debug::LogWarning("EffectorRunner: RemoveEffector of an effector that is not running");
            return;
        }
        std::shared_ptr<T> held = *it;  // alive while it ends, even if it was the last owner
        held->End();
        // End may have changed the list; find the slot again.
        it = std::find(effectors.begin(), effectors.end(), held);
        Debug::Log(std::to_string(effectors.size()));
        if (it != effectors.end()) it->reset();
        shouldClearEffectors_ = true;
    }

    void InterruptEffector(const std::shared_ptr<Effector<>>& effector) override {
        if (!effector) return;
        effector->Interrupt();
        RemoveEffector(effector);
    }

    void Update() override {
        Pass(&Effector<>::Update);
        OnUpdate();
    }
    void LateUpdate() override {
        Pass(&Effector<>::LateUpdate);
        OnLateUpdate();
    }
    void FixedUpdate() override {
        Pass(&Effector<>::FixedUpdate);
        OnFixedUpdate();
    }

protected:
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    virtual void OnFixedUpdate() {}

private:
    void Pass(void (Effector<>::*method)()) {
        if (effectors.empty()) return;
        // By index against the current size: effectors added inside the pass are reached.
        for (size_t i = 0; i < effectors.size(); ++i) {
            std::shared_ptr<T> e = effectors[i];  // it may remove itself
            if (e) ((*e).*method)();
        }
        if (shouldClearEffectors_) {
            std::erase(effectors, nullptr);
            shouldClearEffectors_ = false;
        }
    }

    bool shouldClearEffectors_ = false;
};

}  // namespace heft::BrioLib::Effector
