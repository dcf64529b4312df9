/*
 * Turns objects on every frame, either by a rate scaled with the frame time or by a fixed step
 * whose speed follows the frame rate.
 */
#include "game/library/RotateObject.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace heft {

void RotateObject::Reflect(TypeBuilder<RotateObject>& t) {
    t.Base<Behaviour>().Field("Speed", &RotateObject::Speed).Field("RotateFromStart", &RotateObject::RotateFromStart);
}

void RotateObject::Update() {
    if (!RotateFromStart) return;
    // With the default 2 about y, a 0.02 s frame gives a step of 0.04 degrees, applied as -0.04.
    const Vector3 step = Speed * Time::deltaTime();
    transform()->Rotate(right_ ? step * -1.0f : step);
}

void Rotator::Reflect(TypeBuilder<Rotator>& t) {
    t.Base<Behaviour>().Field("rotate", &Rotator::rotate);
}

void Rotator::Update() {
    transform()->Rotate(rotate);
}

}  // namespace heft
