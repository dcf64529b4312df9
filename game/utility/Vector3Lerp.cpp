/*
 * Implements the three- and four-point blends as quadratic and cubic Bézier curves, and registers
 * the fields of all three blend types. The path begins at From and finishes at To; middle points
 * pull it towards themselves and usually do not lie on it.
 */
#include "game/utility/Vector3Lerp.h"

#include "engine/reflect/TypeBuilder.h"

namespace heft {

void TwoVector3Lerp::Reflect(TypeBuilder<TwoVector3Lerp>& t) {
    t.Field("Curve", &TwoVector3Lerp::Curve)
        .Field("Timer", &TwoVector3Lerp::Timer)
        .Field("From", &TwoVector3Lerp::From)
        .Field("To", &TwoVector3Lerp::To);
}

void ThreeVector3Lerp::Reflect(TypeBuilder<ThreeVector3Lerp>& t) {
    t.Field("Curve", &ThreeVector3Lerp::Curve)
        .Field("Timer", &ThreeVector3Lerp::Timer)
        .Field("From", &ThreeVector3Lerp::From)
        .Field("Middle", &ThreeVector3Lerp::Middle)
        .Field("To", &ThreeVector3Lerp::To);
}

void FourVector3Lerp::Reflect(TypeBuilder<FourVector3Lerp>& t) {
    t.Field("Curve", &FourVector3Lerp::Curve)
        .Field("Timer", &FourVector3Lerp::Timer)
        .Field("From", &FourVector3Lerp::From)
        .Field("Middle1", &FourVector3Lerp::Middle1)
        .Field("Middle2", &FourVector3Lerp::Middle2)
        .Field("To", &FourVector3Lerp::To);
}

// The weights sum to 1: at t = 0.5 they are 0.25, 0.5 and 0.25. t isn't clamped, so an
// overshooting curve carries the result past the ends.
Vector3 ThreeVector3Lerp::GetValue(float t) const {
    float u = 1.0f - t;
    return From * (u * u) + Middle * (2.0f * t * u) + To * (t * t);
}

// At t = 0.5 the weights are 0.125, 0.375, 0.375 and 0.125; as above, t is used unclamped.
Vector3 FourVector3Lerp::GetValue(float t) const {
    float u = 1.0f - t;
    return From * (u * u * u) + Middle1 * (3.0f * t * u * u) + Middle2 * (3.0f * t * t * u) + To * (t * t * t);
}

void FourVector3Lerp::Copy(const FourVector3Lerp& other) {
    Curve = other.Curve;
    Timer.Copy(other.Timer);
    From = other.From;
    Middle1 = other.Middle1;
    Middle2 = other.Middle2;
    To = other.To;
}

}  // namespace heft
