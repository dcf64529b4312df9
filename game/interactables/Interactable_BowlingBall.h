#pragma once
// A bowling ball: a player smaller than minSize cannot move it; a big enough one knocks it
// and keeps pushing it while touching. Enemies it rolls into are kicked and count as pins.
#include "game/interactables/Interactable_Natural.h"

namespace heft {

class Interactable_BowlingBall final : public Interactable_Natural {
public:
    static void Reflect(TypeBuilder<Interactable_BowlingBall>& t);

    void OnInteract(Vector3 position) override;
    void EnemyKiller(Collider* other);

    void OnCollisionStay(Collision& other) override;
};

}  // namespace heft
