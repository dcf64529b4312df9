/*
 * Keeps a single flag and the carried key model in step: Collect sets and shows, Use clears and
 * hides. There is no count, so two pick-ups before a Use still make one key.
 */
#include "game/player/Player_Key.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/Player.h"

namespace heft {

void Player_Key::Reflect(TypeBuilder<Player_Key>& t) {
    t.Base<Behaviour>().Field("player", &Player_Key::player).Field("PlayerKey", &Player_Key::PlayerKey).Method("Use", &Player_Key::Use);
}

void Player_Key::Collect(GameObject* pickedUp) {
    hasKey_ = true;
    if (pickedUp) pickedUp->SetActive(false);
    if (GameObject* k = PlayerKey.Get()) k->SetActive(true);
}

void Player_Key::Use() {
    hasKey_ = false;
    if (GameObject* k = PlayerKey.Get()) k->SetActive(false);
}

}  // namespace heft
