/*
 * Asks the current player's slider to show its hint when an object tagged "Player" enters.
 */
#include "game/player/Player_RequestFTUE.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/Player.h"
#include "game/player/PlayerSlider.h"

namespace heft {

void Player_RequestFTUE::Reflect(TypeBuilder<Player_RequestFTUE>& t) {
    t.Base<Behaviour>().Field("FTUEValue", &Player_RequestFTUE::FTUEValue);
}

void Player_RequestFTUE::OnTriggerEnter(Collider& other) {
    if (done_ || !other.gameObject() || !other.gameObject()->CompareTag("Player")) return;
    // Set before the lookup, so the first entry uses up the request even when no player or slider
    // is found.
    done_ = true;
    if (Player* p = Player::instance.Get())
        if (PlayerSlider* s = p->slider.Get()) s->ShowFTUE(FTUEValue);
}

}  // namespace heft
