/*
 * Samples the route clip onto the car's route object and a look-ahead ghost, then hands the
 * transforms to ArcadeCarGlue. Derived classes supply the clip time and call StepGlue, whose
 * velocity and rotation derivative persist here between frames because the glue struct is rebuilt
 * on each call.
 */
#include "game/setpieces/ArcadeCarDrive.h"

#include "engine/anim/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace heft {

float ArcadeCarDrive::ClipLength() const {
    const AnimationClip* c = clip.Get();
    return c ? c->length() : 0.0f;
}

void ArcadeCarDrive::SampleRoute(float at, GameObject* ghost) const {
    if (const AnimationClip* c = clip.Get())
        if (GameObject* o = animatorObj.Get()) c->SampleAnimation(o, at);
    if (const AnimationClip* c = ghostClip.Get())
        if (ghost) c->SampleAnimation(ghost, at + ArcadeCarGlue::GhostLookAhead);
}

ArcadeCarGlue ArcadeCarDrive::Glue() const {
    return ArcadeCarGlue{raycastOrigin.Get(), ghostRaycastOrigin.Get(), car.Get(), cube.Get(), ghostCube.Get(),
                         carForward.Get(), roadLayer};
}

void ArcadeCarDrive::StepGlue(float positionSmoothTime, float dt) {
    Glue().Step(vel_, deriv_, positionSmoothTime, smoothTimeCarQ, dt);
}

}  // namespace heft
