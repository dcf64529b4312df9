#pragma once
// Base of the movement states: the state contract plus speed-zone requests and short
// ways into the movement host of the state's player. Every accessor returns null while
// the part is missing.
#include "engine/math/Vector2.h"
#include "game/player/Player_State.h"

namespace heft {

class PlayerMovement;
class CharacterController;
class Transform;
class TouchJoystick;

class PlayerMovement_Base : public Player_State {
public:
    virtual void UseFixSpeed(float speed) { (void)speed; }
    virtual void ResetSpeed() {}

    PlayerMovement* movement() const;
    CharacterController* controller() const;
    Transform* MovementTransform() const;
    Transform* GravityTransform() const;
    Transform* transform() const;  // the host's BaseTransform
    Transform* rotationTransform() const;
    TouchJoystick* joyStick() const;

protected:
    // The joystick's direction (length at most 1), zero without a joystick.
    Vector2 JoystickDirection() const;
    // The current size value, 0.5 without a slider.
    float SizeValue() const;
};

}  // namespace heft
