#pragma once
// One of any number of concurrent effects an effector runner ticks every pass.
// Effector<> is the base runners talk to; Effector<R> keeps its own runner (R) typed.
#include "engine/core/Behaviour.h"

namespace heft::BrioLib::Effector {

template <class T = void>
class Effector;
template <class T = void>
class EffectorRunner;

template <>
class Effector<void> {
public:
    virtual ~Effector() = default;
    virtual void Initialize(EffectorRunner<>& runner) = 0;
    virtual void OnInitialize() {}
    virtual void Start() {}
    virtual void End() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void Interrupt() {}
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

}  // namespace heft::BrioLib::Effector
