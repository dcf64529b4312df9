#pragma once
// Riding a vehicle along a track: the vehicle moves by itself, a horizontal drag shifts
// the seat sideways within its limits.
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/player/PlayerMovement_Base.h"

namespace heft {

template <class T>
class TypeBuilder;
class Transform;

class PlayerMovement_Cart final : public PlayerMovement_Base {
public:
    static void Reflect(TypeBuilder<PlayerMovement_Cart>& t);

    // Smoothing time of the seat, in seconds (not scaled by the step).
    static constexpr float SeatSmoothTime = 0.1f;

    float sensitivity = 1.0f;
    float minX = -1.0f, maxX = 1.0f;
    Ref<Transform> cart;  // the seat, shifted along its local x

    void SetCartData(Transform* seat, float minimumX, float maximumX);

    void StateStarted() override;
    void StateEnded() override;
    void FrameUpdate() override;
    void PhysicsUpdate() override;

    Vector3 nextPos() const { return nextPos_; }
    float xDirection() const { return xDirection_; }
    bool isHold() const { return isHold_; }

private:
    Vector2 firstPoint_, secondPoint_;
    bool isHold_ = false;
    Vector3 nextPos_;
    float xDirection_ = 0.0f;
    Vector3 velocity_;
    bool isFirstPress_ = true;
    // A frame since the last physics step saw the pointer up: a press seen by the next step
    // is a new one, even when the lift fell between two steps.
    bool liftedSinceStep_ = false;
};

}  // namespace heft
