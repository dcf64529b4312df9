#pragma once
// One of the concurrent effects of a Staters effector runner; `finished` is the callback
// its runner stored when it was added, run by Finished().
#include "engine/core/Behaviour.h"

namespace heft::BrioLib::Staters::Effector {

template <class T = void>
class Effector;
template <class T = void>
class EffectorRunner;

template <>
class Effector<void> {
public:
    virtual ~Effector() = default;
    Action finished;

    virtual void Initialize(EffectorRunner<>& runner) = 0;
    virtual void OnInitialize() {}
    virtual void Start() {}
    virtual void End() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void Interrupt() {}

protected:
    void Finished() {
        Action f = finished;
        if (f) f();
    }
};

template <class T>
class Effector : public Effector<void> {
public:
    T* runner = nullptr;

    void Initialize(EffectorRunner<>& r) override {
        runner = dynamic_cast<T*>(&r);
        OnInitialize();
    }
};

}  // namespace heft::BrioLib::Staters::Effector
