#pragma once
// Rolling a hamster ball: the joystick turns into torque on the ball, the character sits
// at the ball's seat. Does nothing until the ball is handed over.
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/player/PlayerMovement_Base.h"

namespace heft {

template <class T>
class TypeBuilder;
class Rigidbody;
class Transform;

class PlayerMovement_Ball final : public PlayerMovement_Base {
public:
    static void Reflect(TypeBuilder<PlayerMovement_Ball>& t);

    float minSpeed = 7.0f;
    float maxSpeed = 15.0f;
    // The hamster ball utility may set these three directly.
    Ref<Rigidbody> ball;
    Ref<Transform> yOffset;  // the seat inside the ball
    bool initialized = false;

    void SetData(Rigidbody* ballBody, Transform* seat);

    void StateStarted() override;
    void StateEnded() override;
    void PhysicsUpdate() override;

    void OnSliderChanged(float t);

    float targetSpeed() const { return targetSpeed_; }

private:
    float targetSpeed_ = 0.0f;
    Vector3 inputDirection_;
};

}  // namespace heft
