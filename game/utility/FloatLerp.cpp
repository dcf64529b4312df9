/*
 * Computes the float blends. The two-value form is linear and clamps its parameter, while the
 * three- and four-value forms weight their values by Bezier polynomials without clamping. There
 * the middle values pull the result towards themselves and need not be reached.
 */
#include "game/utility/FloatLerp.h"

#include "engine/math/Mathf.h"
#include "engine/reflect/TypeBuilder.h"

namespace heft {

void FloatLerp::Reflect(TypeBuilder<FloatLerp>& t) {
    t.Field("Curve", &FloatLerp::Curve).Field("Timer", &FloatLerp::Timer).Field("From", &FloatLerp::From).Field("To", &FloatLerp::To);
}

void ThreeFloatLerp::Reflect(TypeBuilder<ThreeFloatLerp>& t) {
    t.Field("Curve", &ThreeFloatLerp::Curve)
        .Field("Timer", &ThreeFloatLerp::Timer)
        .Field("From", &ThreeFloatLerp::From)
        .Field("Middle", &ThreeFloatLerp::Middle)
        .Field("To", &ThreeFloatLerp::To);
}

void FourFloatLerp::Reflect(TypeBuilder<FourFloatLerp>& t) {
    t.Field("Curve", &FourFloatLerp::Curve)
        .Field("Timer", &FourFloatLerp::Timer)
        .Field("From", &FourFloatLerp::From)
        .Field("Middle1", &FourFloatLerp::Middle1)
        .Field("Middle2", &FourFloatLerp::Middle2)
        .Field("To", &FourFloatLerp::To);
}

float FloatLerp::GetValue() {
    return Timer.Blend([this](float t) { return From + (To - From) * Mathf::Clamp01(Curve.Evaluate(t)); });
}

float FloatLerp::GetValue(float t) const { return From + Mathf::Clamp01(t) * (To - From); }

float ThreeFloatLerp::GetValue(float t) const {
    float u = 1.0f - t;
    // The weights sum to 1: at t 0.5 they are 0.25, 0.5 and 0.25, so values 0, 4, 0 give 2.
    return u * u * From + 2.0f * t * u * Middle + t * t * To;
}

float FourFloatLerp::GetValue(float t) const {
    float u = 1.0f - t;
    // At t 0.5 the weights are 0.125, 0.375, 0.375 and 0.125.
    return u * u * u * From + 3.0f * t * u * u * Middle1 + 3.0f * t * t * u * Middle2 + t * t * t * To;
}

}  // namespace heft
