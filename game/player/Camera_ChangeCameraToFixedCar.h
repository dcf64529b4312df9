#pragma once
// Like Camera_ChangeCameraToFixed, but leaving the zone hands the camera to the vehicle
// camera, and the field of view moves linearly (20 degrees per second).
#include "engine/core/Ref.h"
#include "game/player/Camera_ChangeCamera.h"

namespace heft {

class Transform;

class Camera_ChangeCameraToFixedCar final : public Camera_ChangeCamera {
public:
    static void Reflect(TypeBuilder<Camera_ChangeCameraToFixedCar>& t);

    static constexpr float BasePointSpeed = 2.0f;  // metres per second
    static constexpr float FovSpeed = 20.0f;       // degrees per second

    Ref<Transform> CamPoint;
    Ref<Transform> BasePoint;
    bool MoveBasePoint = true;
    bool ChangeFOV = false;
    float TargetFOV = 60.0f;
    Ref<Transform> FollowTransform;

    bool activated() const { return activated_; }

    void OnChangeTo(Player& player) override;
    void OnChangeBack(Player& player) override;
    void Update() override;

private:
    bool activated_ = false;
};

}  // namespace heft
