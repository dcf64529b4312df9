#include "game/utility/FloatLerp.h"

#include "engine/math/Mathf.h"

namespace heft {

float FloatLerp::GetValue() {
    float a = Curve.Evaluate(Timer.Value());
    return From + (To - From) * Mathf::Clamp01(a);
}

float FloatLerp::GetValue(float t) const { return From + Mathf::Clamp01(t) * (To - From); }

float ThreeFloatLerp::GetValue(float t) const {
    float u = 1.0f - t;
    return u * u * From + 2.0f * t * u * Middle + t * t * To;
}

float FourFloatLerp::GetValue(float t) const {
    float u = 1.0f - t;
    return u * u * u * From + 3.0f * t * u * u * Middle1 + 3.0f * t * t * u * Middle2 + t * t * t * To;
}

}  // namespace heft
