/*
 * Holds the character still: entry zeroes the animator's speed, and the state adds no update of
 * its own.
 */
#include "game/player/PlayerMovement_None.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/player/Player.h"
#include "game/player/PlayerAnimator.h"

namespace heft {

void PlayerMovement_None::Reflect(TypeBuilder<PlayerMovement_None>& t) { (void)t; }

void PlayerMovement_None::StateStarted() {
    if (player)
        if (PlayerAnimator* a = player->animator.Get()) a->SetSpeed(0.0f);
}

}  // namespace heft
