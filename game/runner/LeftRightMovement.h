#pragma once
// A drag that shifts a runner's child sideways within the road: the pointer's sideways
// movement since the last frame, scaled by the sensitivity, clamped to the road's edges.
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace heft {

template <class T>
class TypeBuilder;
class Transform;

class LeftRightMovement {
public:
    static void Reflect(TypeBuilder<LeftRightMovement>& t);

    Ref<Transform> character;
    float sensitivity = 1.0f;

    // Limits for a road of half-width w, with a little room past its edge.
    void SetMinMax(float roadWidth);
    // The sideways change this frame (0 while no press is held).
    float Move();

    float MinX() const { return minX; }
    float MaxX() const { return maxX; }

private:
    float maxX = 0.0f, minX = 0.0f;
    Vector2 firstPoint, secondPoint, nextPos;
    bool isHold = false;
};

}  // namespace heft
