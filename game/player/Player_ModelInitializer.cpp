#include "game/player/Player_ModelInitializer.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/IPlayerMagnet.h"
#include "game/player/Player.h"

namespace heft {

void Player_ModelInitializer::Reflect(TypeBuilder<Player_ModelInitializer>& t) {
    t.Base<Behaviour>().Field("Magnet", &Player_ModelInitializer::Magnet);
}

void Player_ModelInitializer::Start() {
    Player* p = Player::instance.Get();
    if (!p) return;
    // Until the magnet pickup exists the player's magnet slot holds nothing that takes it.
    if (auto* m = dynamic_cast<IPlayerMagnet*>(p->magnet.Get())) m->Initialize(Magnet.Get());
}

}  // namespace heft
