#include "game/player/Player_Spawner.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/data/Instantiate.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/player/Player.h"

namespace heft {

void Player_Spawner::Reflect(TypeBuilder<Player_Spawner>& t) {
    t.Base<Behaviour>().Field("Players", &Player_Spawner::Players).Field("Index", &Player_Spawner::Index);
}

void Player_Spawner::Awake() {
    if (Player::instance) return;
    // A live player later in the same file exists already but has not woken yet. Inactive
    // ones are templates (ours among them) and do not count.
    if (Scene* scene = gameObject()->scene())
        for (GameObject* root : scene->GetRootGameObjects())
            if (root->GetComponentInChildren<Player>(false)) return;
    if (Index < 0 || Index >= static_cast<int>(Players.size()) || !Players[static_cast<size_t>(Index)]) {
        Debug::LogError("Player_Spawner on '" + gameObject()->name() + "': Index " + std::to_string(Index) + " names no template in Players (" +
                        std::to_string(Players.size()) + " entries); no player made");
        return;
    }
    // Templates wait inactive in the scene; the player made from one is live.
    if (GameObject* copy = Instantiate(Players[static_cast<size_t>(Index)].Get())) copy->SetActive(true);
}

}  // namespace heft
