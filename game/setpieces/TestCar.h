#pragma once
// Authoring tool: drives the car route without a player (space key, or StartDrive), over
// the route clip's full length, glued to the road like the arcade car.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/data/AssetRef.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/utility/FloatLerp.h"

namespace heft {

template <class T>
class TypeBuilder;
class AnimationClip;
class GameObject;
class Transform;

class TestCar final : public Behaviour {
public:
    static void Reflect(TypeBuilder<TestCar>& t);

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
    Ref<GameObject> ghostAnimator;
    FloatLerp lerp;
    float animtionTime = 10.0f;
    float smoothTimeCar = 0.05f;
    float smoothTimeCarQ = 0.1f;

    void StartDrive();
    bool activated() const { return activated_; }

    void Update() override;

private:
    bool activated_ = false;
    Vector3 vel_;
    Quaternion deriv_{0, 0, 0, 0};
};

}  // namespace heft
