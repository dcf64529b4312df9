/*
 * Turns the pointer's drag into a clamped local x for the character. A press sets the reference
 * point, each held frame moves by the difference and then takes the current point as the new
 * reference. The release ends the hold after its own frame's movement is applied.
 */
#include "game/runner/LeftRightMovement.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"

namespace heft {

void LeftRightMovement::Reflect(TypeBuilder<LeftRightMovement>& t) {
    t.Field("character", &LeftRightMovement::character).Field("sensitivity", &LeftRightMovement::sensitivity);
}

void LeftRightMovement::SetMinMax(float roadWidth) {
    // A roadWidth of 0.4 gives limits of 0.265 and -0.265.
    maxX = 0.5f * (roadWidth + 0.13f);
    minX = -0.5f * (roadWidth + 0.13f);
}

float LeftRightMovement::Move() {
    if (Input::GetMouseButtonDown(0)) {
        const Vector3 p = Input::mousePosition();
        firstPoint = {p.x, p.y};
        isHold = true;
    }
    if (!isHold) return 0.0f;
    const Vector3 p = Input::mousePosition();
    secondPoint = {p.x, p.y};
    float change = 0.0f;
    if (Transform* c = character.Get()) {
        Vector3 local = c->localPosition();
        const float x =
            std::clamp(local.x + sensitivity * (secondPoint.x - firstPoint.x) * Time::deltaTime() / 100.0f, minX, maxX);
        // Measured after the clamp, so pushing against an edge returns 0.
        change = x - local.x;
        local.x = x;
        nextPos = {local.x, local.z};
        c->SetLocalPosition(local);
    }
    firstPoint = secondPoint;
    if (Input::GetMouseButtonUp(0)) isHold = false;
    return change;
}

}  // namespace heft
