#pragma once
// Endless blend-shape wobble between Min and Max (or random targets in between) on a
// skinned mesh, one FloatLerp run after another.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/utility/FloatLerp.h"

namespace heft {

template <class T>
class TypeBuilder;

class SkinnedMeshRenderer;

class LerpBlendValue : public Behaviour {
public:
    static void Reflect(TypeBuilder<LerpBlendValue>& t);

    Ref<SkinnedMeshRenderer> myRenderer;
    int blendIndex = 0;
    float Min = 0.0f;
    float Max = 100.0f;
    bool RandomizeValue = false;
    FloatLerp lerper;

    float currentValue() const { return value; }
    float target() const { return goToValue; }
    bool isGoingToMax() const { return goingToMax; }

    void Start() override;
    void Update() override;

private:
    void Initialize();
    void Switch();
    void Apply();

    float value = 0.0f;
    bool goingToMax = false;
    float goToValue = 0.0f;
};

}  // namespace heft
