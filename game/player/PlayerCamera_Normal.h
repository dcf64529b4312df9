#pragma once
// The third-person camera: the follow point sits under CameraFollowPointParent at a pose
// blended from three points by body size, and the field of view follows the size too.
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/player/PlayerCamera_Base.h"

namespace heft {

template <class T>
class TypeBuilder;
class PlayerSlider;

class PlayerCamera_Normal final : public PlayerCamera_Base {
public:
    static void Reflect(TypeBuilder<PlayerCamera_Normal>& t);

    // Smoothing time of the field of view, in frame steps.
    static constexpr float FovSmoothSteps = 10.0f;

    Ref<Transform> CameraMinPoint, CameraMiddlePoint, CameraMaxPoint;
    float PosSpeed = 5.0f;  // smoothing time in fixed steps
    float RotSpeed = 5.0f;
    float MinFOV = 60.0f, MidFOV = 60.0f, MaxFOV = 60.0f;

    void StateStarted() override;
    void StateEnded() override;
    void PhysicsUpdate() override;

    // The pose and field of view for body size t (0 thin .. 1 fat).
    void OnSizeChanged(float t);

    Vector3 targetPosition() const { return targetPosition_; }
    Quaternion targetRotation() const { return targetRotation_; }
    float TargetFOV() const { return TargetFOV_; }
    float CurrentFOV() const { return CurrentFOV_; }

private:
    PlayerSlider* slider() const;

    Vector3 targetPosition_;
    Quaternion targetRotation_;
    Vector3 posVel_;
    Quaternion rotVel_{0, 0, 0, 0};
    float TargetFOV_ = 60.0f;
    float CurrentFOV_ = 60.0f;
    float dampVel_ = 0.0f;
    Ref<PlayerSlider> subscribed_;
};

}  // namespace heft
