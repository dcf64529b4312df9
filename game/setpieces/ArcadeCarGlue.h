#pragma once
// The road gluing shared by the arcade car and its two authoring tools: a ray down from
// the route object puts the car body on the road, a ray down from the look-ahead copy
// gives the heading, and the body turns smoothly to the road's normal and that heading.
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace heft {

class Transform;

struct ArcadeCarGlue {
    static constexpr float RayLength = 100.0f;
    static constexpr float GhostLookAhead = 0.025f;  // clip seconds the copy runs ahead

    Transform* raycastOrigin = nullptr;
    Transform* ghostRaycastOrigin = nullptr;
    Transform* car = nullptr;
    Transform* cube = nullptr;
    Transform* ghostCube = nullptr;
    Transform* carForward = nullptr;
    int roadLayer = 1;  // layer mask of the road surfaces

    // One frame. Without a road under the route object the body stays where it is (its
    // rotation still follows the last heading). True when the road was hit.
    bool Step(Vector3& vel, Quaternion& deriv, float positionSmoothTime, float rotationSmoothTime, float dt) const;
    // The road point under the route object, if any.
    bool RoadUnder(Vector3& at) const;
};

}  // namespace heft
