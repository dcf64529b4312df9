#include "game/utility/Vector3Lerp.h"

namespace heft {

Vector3 ThreeVector3Lerp::GetValue(float t) const {
    float u = 1.0f - t;
    return From * (u * u) + Middle * (2.0f * t * u) + To * (t * t);
}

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
