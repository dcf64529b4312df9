#pragma once
// The ordinary run: joystick walk at a size-dependent speed, sliding down slopes steeper
// than the controller's limit, gravity with an extra pull for a big body.
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/player/PlayerMovement_Base.h"

namespace heft {

template <class T>
class TypeBuilder;

class PlayerMovement_NormalImproved final : public PlayerMovement_Base {
public:
    static void Reflect(TypeBuilder<PlayerMovement_NormalImproved>& t);

    // A body above this size falls with the extra gravity too.
    static constexpr float ExtraGravitySize = 0.3f;
    // Length of the downward probe for the ground normal.
    static constexpr float SlideProbeLength = 1.0f;

    bool UseFixedSpeed = false;
    float FixedSpeed = 0.0f;
    float MinWalkSpeed = 1.0f, MidWalkSpeed = 2.0f, MaxWalkSpeed = 3.0f;
    float MinSlideSpeed = 4.0f, MidSlideSpeed = 5.0f, MaxSlideSpeed = 6.0f;
    float Gravity = 30.0f;
    float ExtraSizeGravity = 50.0f;
    float moveDirectionSmoothDamp = 10.0f;
    // The fan writes these two directly.
    bool moveDirectionDamp = false;

    bool CanMove() const { return canMove_; }
    void SetCanMove(bool on) { canMove_ = on; }
    void SetY(float y) { moveDirectionTarget_ = y; }
    void EnableMoveDirectionDamp(bool on) { moveDirectionDamp = on; }

    void UseFixSpeed(float speed) override;
    void ResetSpeed() override;

    void StateStarted() override;
    void StateEnded() override;
    void FrameUpdate() override;

    void OnSliderChanged(float t);

    // For inspection.
    float walkSpeed() const { return walkSpeed_; }
    float slideSpeed() const { return slideSpeed_; }
    float extraSpeed() const { return extraSpeed_; }
    Vector3 moveDirection() const { return moveDirection_; }
    bool sliding() const { return sliding_; }

private:
    void Input();
    void FinalMovement(float dt);
    void SlideTest();
    void Rotation();

    bool canMove_ = true;
    float walkSpeed_ = 0.0f;
    float slideSpeed_ = 0.0f;
    Vector3 moveDirection_;
    float moveDirectionTarget_ = 0.0f;
    float moveDirectionVel_ = 0.0f;
    float extraSpeed_ = 0.0f;
    Vector2 currentInput_;
    Vector3 hitPointNormal_;
    bool sliding_ = false;
};

}  // namespace heft
