/*
 * Swings a blend shape weight between limits or random targets. Start picks a side, Initialize
 * applies that limit, and Switch starts a timed blend with itself as the finish callback, so each
 * leg begins the next. Update applies the blended value.
 */
#include "game/utility/LerpBlendValue.h"

#include "engine/math/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace heft {

void LerpBlendValue::Reflect(TypeBuilder<LerpBlendValue>& t) {
    t.Base<Behaviour>()
        .Field("myRenderer", &LerpBlendValue::myRenderer)
        .Field("blendIndex", &LerpBlendValue::blendIndex)
        .Field("Min", &LerpBlendValue::Min)
        .Field("Max", &LerpBlendValue::Max)
        .Field("RandomizeValue", &LerpBlendValue::RandomizeValue)
        .Field("lerper", &LerpBlendValue::lerper);
}

void LerpBlendValue::Start() {
    // Draws 0 to 9, so 6 to 9, four in ten, begin at Max.
    goingToMax = Random::Range(0, 10) > 5;
    Initialize();
}

void LerpBlendValue::Initialize() {
    value = goingToMax ? Max : Min;
    Apply();
    Switch();
}

void LerpBlendValue::Switch() {
    bool wasGoingToMax = goingToMax;
    goingToMax = !goingToMax;
    float to;
    if (RandomizeValue) {
        to = Random::Range(Min, Max);
        goingToMax = value - to >= 0.0f;
    } else {
        to = wasGoingToMax ? Min : Max;
    }
    goToValue = to;
    // Starting from the current value keeps the weight from jumping when the last target was
    // random.
    lerper.Start(value, to, [this] { Switch(); });
}

void LerpBlendValue::Apply() {
    if (SkinnedMeshRenderer* r = myRenderer.Get()) r->SetBlendShapeWeight(blendIndex, value);
}

void LerpBlendValue::Update() {
    value = lerper.GetValue();
    Apply();
}

}  // namespace heft
