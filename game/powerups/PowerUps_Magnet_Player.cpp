/*
 * Keeps the magnet object at the player's position and switches it together with the model's
 * visible magnet. Initialize sets the starting state from the manager, and OnActivated turns both
 * on when a magnet is granted.
 */
#include "game/powerups/PowerUps_Magnet_Player.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/Msg.h"
#include "game/player/Player.h"
#include "game/powerups/PowerUps_MagnetMessages.h"
#include "game/powerups/PowerUps_Magnet_Manager.h"

namespace heft {

void PowerUps_Magnet_Player::Reflect(TypeBuilder<PowerUps_Magnet_Player>& t) { t.Base<Behaviour>(); }

void PowerUps_Magnet_Player::Initialize(GameObject* magnet) {
    manget_ = magnet;
    transform()->SetParent(nullptr, true);
    // Guards against a second listener if Initialize is called again. Listening starts before the
    // object may be switched off below, because OnActivated is what switches it back on.
    if (!listening_) {
        listening_ = true;
        Msg::AddListener<PowerUps_Magnet_Msg_Activated>(this, &PowerUps_Magnet_Player::OnActivated);
    }
    if (!PowerUps_Magnet_Manager::Activated()) {
        gameObject()->SetActive(false);
        if (magnet) magnet->SetActive(false);
    }
}

void PowerUps_Magnet_Player::OnActivated(PowerUps_Magnet_Msg_Activated&) {
    gameObject()->SetActive(true);
    if (GameObject* m = manget_.Get()) m->SetActive(true);
}

void PowerUps_Magnet_Player::Update() {
    if (Player* p = Player::instance.Get()) transform()->SetPosition(p->transform()->position());
}

}  // namespace heft
