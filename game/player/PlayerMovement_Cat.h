#pragma once
// Riding the cat: the joystick walks the cat with its own controller, the character sits
// on the saddle.
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/player/PetData.h"
#include "game/player/PlayerMovement_Base.h"

namespace heft {

template <class T>
class TypeBuilder;
class Transform;

class PlayerMovement_Cat final : public PlayerMovement_Base {
public:
    static void Reflect(TypeBuilder<PlayerMovement_Cat>& t);

    PetData petData;
    Ref<Transform> playerFollowPoint;  // the saddle
    float Gravity = 30.0f;
    float moveDirectionSmoothDamp = 10.0f;
    bool moveDirectionDamp = false;

    bool CanMove() const { return canMove_; }
    void SetCanMove(bool on) { canMove_ = on; }

    // Keeps its own copy of the pet's parts and the saddle.
    void InitiliazeData(const PetData& data, Transform* followPoint);

    void StateStarted() override;
    void StateEnded() override;
    void FrameUpdate() override;

    Vector3 moveDirection() const { return moveDirection_; }

private:
    bool canMove_ = false;
    Vector3 moveDirection_;
    float moveDirectionTarget_ = 0.0f;
    float moveDirectionVel_ = 0.0f;
    Vector2 currentInput_;
};

}  // namespace heft
