/*
 * Gives the movement states their way from the player to the movement host and its parts. Every
 * accessor starts again from player and caches nothing, so a part that is replaced or lost shows
 * at the next call. Callers have to test each returned pointer, while the joystick and size
 * readers fall back to neutral values.
 */
#include "game/player/PlayerMovement_Base.h"

#include "game/player/Player.h"
#include "game/player/PlayerMovement.h"
#include "game/player/PlayerSlider.h"

namespace heft {

PlayerMovement* PlayerMovement_Base::movement() const { return player ? player->movement.Get() : nullptr; }

CharacterController* PlayerMovement_Base::controller() const {
    PlayerMovement* m = movement();
    return m ? m->controller.Get() : nullptr;
}

Transform* PlayerMovement_Base::MovementTransform() const {
    PlayerMovement* m = movement();
    return m ? m->MovementTransform.Get() : nullptr;
}

Transform* PlayerMovement_Base::GravityTransform() const {
    PlayerMovement* m = movement();
    return m ? m->GravityTransform.Get() : nullptr;
}

Transform* PlayerMovement_Base::transform() const {
    PlayerMovement* m = movement();
    return m ? m->BaseTransform.Get() : nullptr;
}

Transform* PlayerMovement_Base::rotationTransform() const {
    PlayerMovement* m = movement();
    return m ? m->rotationTransform.Get() : nullptr;
}

TouchJoystick* PlayerMovement_Base::joyStick() const {
    PlayerMovement* m = movement();
    return m ? m->joyStick.Get() : nullptr;
}

Vector2 PlayerMovement_Base::JoystickDirection() const {
    const PlayerMovement* m = movement();
    return m ? m->InputDirection() : Vector2();
}

// Half is the middle of the 0 to 1 slider range, so a state can work out its speeds on entry even
// without a slider.
float PlayerMovement_Base::SizeValue() const {
    PlayerSlider* s = player ? player->slider.Get() : nullptr;
    return s ? s->GetValue() : 0.5f;
}

}  // namespace heft
