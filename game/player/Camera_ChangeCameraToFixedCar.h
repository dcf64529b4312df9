#pragma once
// Like Camera_ChangeCameraToFixed, but leaving the zone hands the camera to the vehicle
// camera, and the field of view moves linearly (20 degrees per second).
#include "game/player/Camera_FixedPointZone.h"

namespace heft {

class Camera_ChangeCameraToFixedCar final : public Camera_FixedPointZone {
public:
    static void Reflect(TypeBuilder<Camera_ChangeCameraToFixedCar>& t);

    static constexpr float FovSpeed = 20.0f;  // degrees per second

protected:
    void HandBack(PlayerCamera& camera) override;
    void MoveFov(Camera& camera, float dt) override;
};

}  // namespace heft
