#pragma once
// What the arcade car and its two authoring tools share: the route clip and its look-ahead
// copy, the road-glue transforms, the drive's timer and the smoothing state. Each of them
// samples the route where its own clock says and glues the body to the road once a frame.
// (The clip type is complete here: the asset reference reads it in every includer.)
#include "engine/anim/AnimationClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/AssetRef.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/setpieces/ArcadeCarGlue.h"
#include "game/utility/FloatLerp.h"

namespace heft {

class GameObject;
class Transform;

class ArcadeCarDrive : public Behaviour {
public:
    Ref<Transform> raycastOrigin;
    Ref<Transform> ghostRaycastOrigin;
    Ref<Transform> car;
    Ref<Transform> cube;
    Ref<Transform> ghostCube;
    Ref<Transform> carForward;
    int roadLayer = 1;  // layer mask of the road surfaces
    AssetRef<AnimationClip> clip;
    AssetRef<AnimationClip> ghostClip;
    Ref<GameObject> animatorObj;
    FloatLerp lerp;
    float animtionTime = 10.0f;
    float smoothTimeCarQ = 0.1f;

protected:
    // The route clip's length; 0 without a clip.
    float ClipLength() const;
    // Poses the route object at clip time `at` and the look-ahead copy (on `ghost`) a
    // little further on; a missing clip or object is skipped.
    void SampleRoute(float at, GameObject* ghost) const;
    ArcadeCarGlue Glue() const;
    // One frame of road gluing with the drive's own smoothing state.
    void StepGlue(float positionSmoothTime, float dt);

private:
    Vector3 vel_;
    Quaternion deriv_{0, 0, 0, 0};
};

}  // namespace heft
