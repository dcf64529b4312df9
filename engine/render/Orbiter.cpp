/*
 * Computes position and heading afresh from accumulated time each frame, so rounding in the
 * position never builds up along the orbit.
 */
#include "engine/render/Orbiter.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/TypeBuilder.h"

namespace heft {

void Orbiter::Update() {
    time_ += Time::deltaTime();
    // With phase 0 and 90 degrees per second, one second gives the point at +z from the center,
    // heading along -x.
    float a = (phase + degreesPerSecond * time_) * Mathf::Deg2Rad;
    float bob = bobHeight * std::sin(time_ * bobPerSecond * 2.0f * Mathf::PI);
    Vector3 p = center + Vector3(std::cos(a) * radius, bob, std::sin(a) * radius);
    Vector3 tangent(-std::sin(a), 0, std::cos(a));
    // The tangent points towards growing angles, so reverse motion flips it.
    if (degreesPerSecond < 0) tangent = -tangent;
    transform()->SetPositionAndRotation(p, Quaternion::LookRotation(tangent));
}

void Orbiter::Reflect(TypeBuilder<Orbiter>& t) {
    t.Base<Behaviour>()
        .Field("center", &Orbiter::center)
        .Field("radius", &Orbiter::radius)
        .Field("degreesPerSecond", &Orbiter::degreesPerSecond)
        .Field("phase", &Orbiter::phase)
        .Field("bobHeight", &Orbiter::bobHeight)
        .Field("bobPerSecond", &Orbiter::bobPerSecond);
}

}  // namespace heft
