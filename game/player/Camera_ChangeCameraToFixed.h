#pragma once
// A zone that holds the camera at CamPoint while the player is inside. CamPoint sits
// under BasePoint, which drifts after the player at 2 m/s so the view is not static;
// the field of view can ease to TargetFOV meanwhile.
#include "engine/core/Ref.h"
#include "game/player/Camera_ChangeCamera.h"

namespace heft {

class Transform;

class Camera_ChangeCameraToFixed final : public Camera_ChangeCamera {
public:
    static void Reflect(TypeBuilder<Camera_ChangeCameraToFixed>& t);

    static constexpr float BasePointSpeed = 2.0f;  // metres per second
    static constexpr float FovSmoothSteps = 10.0f; // smoothing time in frame steps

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
    float dampVel_ = 0.0f;
};

}  // namespace heft
