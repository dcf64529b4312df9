#pragma once
// What the two fixed-point camera zones share: entering holds the camera at CamPoint,
// which sits under BasePoint; while the player is inside, BasePoint drifts after the
// player at 2 m/s (so the view is not static) and the field of view goes to TargetFOV,
// each kind at its own pace. Leaving hands the camera on, each kind its own way.
#include "engine/core/Ref.h"
#include "game/player/Camera_ChangeCamera.h"

namespace heft {

class Camera;
class PlayerCamera;
class Transform;

class Camera_FixedPointZone : public Camera_ChangeCamera {
public:
    static void Reflect(TypeBuilder<Camera_FixedPointZone>& t);

    static constexpr float BasePointSpeed = 2.0f;  // metres per second

    Ref<Transform> CamPoint;
    Ref<Transform> BasePoint;
    bool MoveBasePoint = true;
    bool ChangeFOV = false;
    float TargetFOV = 60.0f;
    Ref<Transform> FollowTransform;

    bool activated() const { return activated_; }

    void OnChangeTo(Player& player) final;
    void OnChangeBack(Player& player) final;
    void Update() final;

protected:
    virtual void HandBack(PlayerCamera& camera) = 0;
    virtual void MoveFov(Camera& camera, float dt) = 0;

private:
    bool activated_ = false;
};

}  // namespace heft
