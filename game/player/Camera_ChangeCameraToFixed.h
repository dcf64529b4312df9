#pragma once
// A zone that holds the camera at a point of the level while the player is inside; the
// field of view eases to TargetFOV; leaving returns to the running camera.
#include "game/player/Camera_FixedPointZone.h"

namespace heft {

class Camera_ChangeCameraToFixed final : public Camera_FixedPointZone {
public:
    static void Reflect(TypeBuilder<Camera_ChangeCameraToFixed>& t);

    static constexpr float FovSmoothSteps = 10.0f;  // smoothing time in frame steps

protected:
    void HandBack(PlayerCamera& camera) override;
    void MoveFov(Camera& camera, float dt) override;

private:
    float dampVel_ = 0.0f;
};

}  // namespace heft
