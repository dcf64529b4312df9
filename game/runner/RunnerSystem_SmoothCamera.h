#pragma once
// A camera that stands on its target and turns after it with damped rotation, each
// physics step (RotSpeed x the fixed step is the smoothing time).
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"

namespace heft {

template <class T>
class TypeBuilder;
class Transform;

class RunnerSystem_SmoothCamera final : public Behaviour {
public:
    static void Reflect(TypeBuilder<RunnerSystem_SmoothCamera>& t);
    Ref<Transform> Target;
    float RotSpeed = 1.0f;
    void FixedUpdate() override;

private:
    Quaternion vel{0, 0, 0, 0};
};

}  // namespace heft
